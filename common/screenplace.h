#pragma once
// Places a window on the screen it opens on, for the windows that centre themselves.

class CalcWindow;

// Left = (screen width - window width) / 2, at the given top (twips).
void centreHorizontally(CalcWindow& window, int topTwips);
// Left as above, Top = (screen height - window height) / 2.
void centreOnScreen(CalcWindow& window);
