#include "registry.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// The registrations, the last one first. Constant-initialised: safe to use from any unit's
// registration, whatever the order in which the units start.
const WindowRegistry::Registration* latest = nullptr;
int registrations = 0;

struct ByForm {
    bool operator()(const WindowRegistry::Registration* a, const WindowRegistry::Registration* b) const
    {
        return std::strcmp(a->form, b->form) < 0;
    }
    bool operator()(const WindowRegistry::Registration* a, const char* form) const
    {
        return std::strcmp(a->form, form) < 0;
    }
};

// Every form once, sorted by name (byte order of UTF-8 is the order of the characters); of two
// registrations of one form the later counts.
const std::vector<const WindowRegistry::Registration*>& sorted()
{
    static std::vector<const WindowRegistry::Registration*> all;
    static int indexed = -1;
    if (indexed != registrations) {
        all.clear();
        for (const WindowRegistry::Registration* r = latest; r; r = r->next)
            all.push_back(r);
        std::stable_sort(all.begin(), all.end(), ByForm());
        all.erase(std::unique(all.begin(), all.end(),
                              [](const auto* a, const auto* b) { return std::strcmp(a->form, b->form) == 0; }),
                  all.end());
        indexed = registrations;
    }
    return all;
}

const WindowRegistry::Registration* find(const QString& form)
{
    const QByteArray name = form.toUtf8();
    const auto& all = sorted();
    const auto it = std::lower_bound(all.begin(), all.end(), name.constData(), ByForm());
    return it != all.end() && std::strcmp((*it)->form, name.constData()) == 0 ? *it : nullptr;
}
} // namespace

WindowRegistry::Registration::Registration(const char* form, Factory factory)
    : form(form), factory(factory), next(latest)
{
    latest = this;
    ++registrations;
}

bool WindowRegistry::contains(const QString& form) { return find(form) != nullptr; }

namespace {
QString& nameInCreation()
{
    static QString name;
    return name;
}
} // namespace

WindowRegistry::Naming::Naming(const QString& form) : saved_(nameInCreation()) { nameInCreation() = form; }
WindowRegistry::Naming::~Naming() { nameInCreation() = saved_; }

QString WindowRegistry::formBeingCreated() { return nameInCreation(); }

CalcWindow* WindowRegistry::create(const QString& form)
{
    const Registration* r = find(form);
    if (!r)
        return nullptr;
    Naming naming(form);
    return r->factory();
}

QStringList WindowRegistry::forms()
{
    QStringList all;
    for (const Registration* r : sorted())
        all << QString::fromUtf8(r->form);
    return all;
}
