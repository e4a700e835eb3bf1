#include "handlers.h"

#include "messages.h"

#include <QString>

#include <initializer_list>
#include <vector>

bool HandlerContext::nestedActive_ = false;

namespace {
std::exception_ptr pendingFault;
int internalErrorCount = 0;

// Events that arrive while a message box waits for its answer are handlers of their own, not part
// of the handler that asked.
const bool boxesWaitIndependently = [] {
    setWaitingScope([](const std::function<void()>& wait) {
        HandlerContext::Independent independent;
        wait();
    });
    return true;
}();

// The handlers running now, innermost last. A window's opening and the events a message box lets
// through start afresh: the handlers that ran before them are not theirs.
struct RunningHandler {
    HandlerKind kind;
    bool freshStart;
};
std::vector<RunningHandler> running;

class Running {
public:
    explicit Running(HandlerKind kind) { running.push_back({kind, kind == HandlerKind::Opening}); }
    ~Running() { running.pop_back(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// Whether a handler of one of these kinds runs now, since the last fresh start.
bool runsSinceFreshStart(std::initializer_list<HandlerKind> kinds)
{
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        for (HandlerKind kind : kinds)
            if (it->kind == kind)
                return true;
        if (it->freshStart)
            return false;
    }
    return false;
}
} // namespace

QString HandlerContext::faultTitle() { return QStringLiteral("ERRORE DI CALCOLO"); }

QString HandlerContext::faultMessage(FaultKind kind)
{
    QString reason;
    switch (kind) {
    case FaultKind::DivisionByZero: reason = QStringLiteral("DIVISIONE PER ZERO"); break;
    case FaultKind::Overflow: reason = QStringLiteral("VALORE FUORI DALL'INTERVALLO CALCOLABILE"); break;
    case FaultKind::InvalidOperation: reason = QStringLiteral("OPERAZIONE NON VALIDA"); break;
    case FaultKind::Conversion: reason = QStringLiteral("VALORE NON NUMERICO"); break;
    case FaultKind::Focus: reason = QStringLiteral("CAMPO NON DISPONIBILE"); break;
    }
    return QStringLiteral("IMPOSSIBILE CALCOLARE IL RISULTATO CON QUESTI DATI (%1)").arg(reason);
}

int HandlerContext::internalErrors() { return internalErrorCount; }

void HandlerContext::run(const std::function<void()>& handler, HandlerKind kind)
{
    const Running current(kind);
    if (nestedActive_) {
        // Started through Qt from inside another handler: the fault belongs to that handler.
        try {
            handler();
        } catch (...) {
            if (!pendingFault)
                pendingFault = std::current_exception();
        }
        return;
    }
    try {
        handler();
    } catch (const ArithmeticFault& fault) {
        pendingFault = nullptr;
        showMessage(faultMessage(fault.kind()), faultTitle(), MessageIcon::Warning);
    } catch (const std::exception& e) {
        pendingFault = nullptr;
        ++internalErrorCount;
        showMessage(QStringLiteral("ERRORE INTERNO: %1").arg(QString::fromLocal8Bit(e.what())), faultTitle(),
                    MessageIcon::Error);
    }
}

void HandlerContext::rethrowPending()
{
    if (pendingFault) {
        std::exception_ptr fault = pendingFault;
        pendingFault = nullptr;
        std::rethrow_exception(fault);
    }
}

void HandlerContext::runChange(const std::function<void()>& change, bool typed,
                               const std::function<void()>& putResultsBack)
{
    auto guarded = [&] {
        try {
            change();
        } catch (const ArithmeticFault&) {
            // Results computed on a button keep what they had; a keystroke's results are gone.
            if (!runsSinceFreshStart({HandlerKind::Button}))
                putResultsBack();
            throw;
        }
    };
    if (typed) {
        run(guarded, HandlerKind::Keystroke);
        return;
    }
    const Running current(HandlerKind::Keystroke);
    guarded();
}

bool HandlerContext::settingOpeningState()
{
    return !runsSinceFreshStart({HandlerKind::Keystroke, HandlerKind::Button});
}

void HandlerContext::enterIndependent() { running.push_back({HandlerKind::Other, true}); }
void HandlerContext::leaveIndependent() { running.pop_back(); }
