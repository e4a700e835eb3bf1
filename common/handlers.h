#pragma once
// How event handlers run.
//
// Every handler that Qt starts (a click, a keystroke, a selection, a timer tick, the load of a
// window) runs through HandlerContext::run. An arithmetic fault anywhere inside it ends the handler
// at the faulting step: what was written before stays, a warning says that the result cannot be
// computed, and the window stays open. The calculators themselves contain no error handling.
//
// A handler may start another one: setting a field's text runs its Change handler, which is a plain
// function call, so a fault simply travels up to the first handler. When the inner handler is
// started through Qt instead (moving the focus to an option button, showing a window), the framework
// wraps that Qt call in nested(): the fault is carried across Qt and raised again in the caller.
//
// One exception to "what was written before stays": a window that computes at every keystroke must
// not leave the previous keystroke's results beside the message, as if they belonged to the new
// input. When a fault ends a field's Change, the window's results go back to what the window shows
// at opening (runChange). A Change that a button's handler started keeps the button's rule.

#include "real.h"

#include <exception>
#include <functional>

class QString;

// Who started a handler. A keystroke handler is a field's Change, typed or started by a handler that
// sets the field's text; a choice is an option, a combo item or a list row chosen; a clickable label
// or picture counts as a button.
enum class HandlerKind { Other, Opening, Choice, Button, Keystroke };

class HandlerContext {
public:
    static void run(const std::function<void()>& handler, HandlerKind kind = HandlerKind::Other);

    // A field's Change: typed, a handler of its own; started by a handler that sets the text, a step
    // of that handler. A fault that ends it first calls putResultsBack, unless a button started it.
    static void runChange(const std::function<void()>& change, bool typed, const std::function<void()>& putResultsBack);

    // True while what a label is given is part of what its window shows at opening: while the window
    // opens and while a choice relabels it; false inside a keystroke handler or a button's.
    static bool settingOpeningState();

    template <typename QtCall> static void nested(QtCall&& call)
    {
        const bool saved = nestedActive_;
        nestedActive_ = true;
        try {
            call();
        } catch (...) {
            nestedActive_ = saved;
            throw;
        }
        nestedActive_ = saved;
        rethrowPending();
    }

    // While a modal box waits for the user, the events it lets through are handlers of their own.
    class Independent {
    public:
        Independent() : saved_(nestedActive_) { nestedActive_ = false; enterIndependent(); }
        ~Independent() { nestedActive_ = saved_; leaveIndependent(); }
        Independent(const Independent&) = delete;
        Independent& operator=(const Independent&) = delete;

    private:
        bool saved_;
    };

    // The message shown for a fault.
    static QString faultMessage(FaultKind kind);
    static QString faultTitle();

    // Faults that were not arithmetic (a bug, not an input): counted for the robustness tests.
    static int internalErrors();

private:
    static void rethrowPending();
    static void enterIndependent();
    static void leaveIndependent();
    static bool nestedActive_;
};
