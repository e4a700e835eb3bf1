#include "registry.h"

#include <map>

namespace {
std::map<QString, WindowRegistry::Factory>& factories()
{
    static std::map<QString, WindowRegistry::Factory> all;
    return all;
}
} // namespace

bool WindowRegistry::add(const QString& form, Factory factory)
{
    factories()[form] = std::move(factory);
    return true;
}

bool WindowRegistry::contains(const QString& form) { return factories().count(form) > 0; }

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
    const auto it = factories().find(form);
    if (it == factories().end())
        return nullptr;
    Naming naming(form);
    return it->second();
}

QStringList WindowRegistry::forms()
{
    QStringList all;
    for (const auto& entry : factories())
        all << entry.first;
    return all;
}
