#include "smithrequest.h"

void showSmith(CalcWindow* caller, const SmithRequest& request)
{
    if (auto* bench = dynamic_cast<SmithView*>(caller->openWindow(QStringLiteral("frmsmith"), {})))
        bench->showCase(request);
}
