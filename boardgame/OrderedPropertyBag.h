#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace vandrel::board {

// A saved form that also remembers the order in which its keys were written, as a
// form file lists them. Same write rules as the pack's PropertyBag: a value equal
// to its default is not kept. A key written again keeps its place.
class OrderedPropertyBag {
public:
    QVariant read(const QString& key, const QVariant& defaultValue) const
    {
        const auto it = find(key);
        return it == values_.end() ? defaultValue : it->second;
    }

    void write(const QString& key, const QVariant& value, const QVariant& defaultValue)
    {
        if (value == defaultValue)
            erase(key);
        else
            writeAlways(key, value);
    }

    void writeAlways(const QString& key, const QVariant& value)
    {
        const auto it = find(key);
        if (it == values_.end())
            values_.emplace_back(key, value);
        else
            it->second = value;
    }

    bool contains(const QString& key) const { return find(key) != values_.end(); }
    std::size_t size() const { return values_.size(); }

    QStringList keysInWriteOrder() const
    {
        QStringList keys;
        for (const auto& entry : values_)
            keys.append(entry.first);
        return keys;
    }

private:
    using Entry = std::pair<QString, QVariant>;

    std::vector<Entry>::const_iterator find(const QString& key) const
    {
        return std::find_if(values_.begin(), values_.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry>::iterator find(const QString& key)
    {
        return std::find_if(values_.begin(), values_.end(), [&](const Entry& e) { return e.first == key; });
    }
    void erase(const QString& key)
    {
        std::erase_if(values_, [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> values_;
};

} // namespace vandrel::board
