#include "db/CDaoColumnCache.h"

#include <QByteArrayView>
#include <QHashFunctions>
#include <cstring>
#include <unordered_map>

namespace {

struct BindingsHash
{
    size_t operator()(const std::vector<CDaoFieldExchange::Binding>& bindings) const
    {
        size_t seed = 0;
        for (const CDaoFieldExchange::Binding& binding : bindings) {
            seed =
                qHashMulti(seed, QByteArrayView(binding.column), int(binding.type), binding.width);
        }
        return seed;
    }
};

// Bindings are equal by their column texts, not by where the texts lie.
struct BindingsEqual
{
    bool operator()(const std::vector<CDaoFieldExchange::Binding>& a,
                    const std::vector<CDaoFieldExchange::Binding>& b) const
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].type != b[i].type || a[i].width != b[i].width ||
                (a[i].column != b[i].column && std::strcmp(a[i].column, b[i].column) != 0))
                return false;
        }
        return true;
    }
};

using Cache = std::unordered_map<std::vector<CDaoFieldExchange::Binding>, CDaoColumnCache::Columns,
                                 BindingsHash, BindingsEqual>;

// One per thread: the recordsets of a thread need no lock, and the shapes are few.
Cache& cache()
{
    thread_local Cache shapes;
    return shapes;
}

} // namespace

const CDaoColumnCache::Columns&
CDaoColumnCache::lookup(const std::vector<CDaoFieldExchange::Binding>& bindings)
{
    Cache& shapes = cache();
    const auto found = shapes.find(bindings);
    if (found != shapes.end())
        return found->second;
    Columns described;
    described.columns.reserve(qsizetype(bindings.size()));
    for (const CDaoFieldExchange::Binding& binding : bindings) {
        const QString name = QString::fromLatin1(binding.column);
        described.columns.append({name, binding.type, binding.width});
        if (!described.selectList.isEmpty())
            described.selectList += u',';
        described.selectList += u'[' + name + u']';
    }
    // The key points at texts of its own, so that it outlives a binding whose column text was
    // not a literal.
    std::vector<CDaoFieldExchange::Binding> key = bindings;
    described.keyTexts.reserve(qsizetype(key.size()));
    for (size_t i = 0; i < key.size(); ++i) {
        described.keyTexts.append(QByteArray(key[i].column));
        key[i].column = described.keyTexts.constLast().constData();
    }
    return shapes.emplace(std::move(key), std::move(described)).first->second;
}

qsizetype CDaoColumnCache::size()
{
    return qsizetype(cache().size());
}
