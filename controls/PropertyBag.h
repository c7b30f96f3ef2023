#pragma once

#include <QString>
#include <QVariant>
#include <map>

namespace vandrel {

// The stored properties of one control in a window's design: keys with
// values, where a value equal to its default is usually not written.
class PropertyBag {
public:
    QVariant read(const QString& key, const QVariant& defaultValue) const
    {
        const auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }
    // Writes value unless it equals defaultValue (then any stored value is dropped).
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue)
    {
        if (value == defaultValue)
            values_.erase(key);
        else
            values_[key] = value;
    }
    void writeAlways(const QString& key, const QVariant& value) { values_[key] = value; }
    bool contains(const QString& key) const { return values_.count(key) != 0; }
    std::size_t size() const { return values_.size(); }

private:
    std::map<QString, QVariant> values_;
};

} // namespace vandrel
