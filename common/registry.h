#pragma once
// The registry of windows by form name. Each window's unit registers itself:
//
//     REGISTER_WINDOW("frmrisonanza", frmrisonanza)
//
// and from then on the menu entries that name it are enabled and every test covers it.

#include <QString>
#include <QStringList>

class CalcWindow;

class WindowRegistry {
public:
    using Factory = CalcWindow* (*)();
    static bool contains(const QString& form);
    static CalcWindow* create(const QString& form); // nullptr for a form not registered
    static QStringList forms();                      // sorted

    // One registered window. REGISTER_WINDOW makes one per window before main: it only links the
    // form name and the factory into a list, so that start-up does not grow with the number of
    // windows; the list is sorted the first time a form is looked up.
    struct Registration {
        Registration(const char* form, Factory factory);
        const char* form; // UTF-8
        Factory factory;
        const Registration* next;
    };

    // The form name of the window being built: a window learns its name from its registration, so
    // that the name is written once. A window built outside the registry (the main window) names
    // itself with a Naming for the time of its construction.
    static QString formBeingCreated();
    class Naming {
    public:
        explicit Naming(const QString& form);
        ~Naming();
        Naming(const Naming&) = delete;
        Naming& operator=(const Naming&) = delete;

    private:
        QString saved_;
    };
};

#define VELSARINO_JOIN2(a, b) a##b
#define VELSARINO_JOIN(a, b) VELSARINO_JOIN2(a, b)
#define REGISTER_WINDOW(FORM, CLASS)                                                                          \
    namespace {                                                                                               \
    const WindowRegistry::Registration VELSARINO_JOIN(registered_, __LINE__)(FORM, [] {                      \
        return static_cast<CalcWindow*>(new CLASS);                                                           \
    });                                                                                                       \
    }
