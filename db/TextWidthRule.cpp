#include "db/TextWidthRule.h"

#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/recordsets/Schema.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace {

QStringView bare(QStringView name)
{
    name = name.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

// A column of the width index: its table's and its own name, folded to one case as the names
// compare; looked up by the names as a caller gives them, without building a key text.
struct SirkaKlic
{
    QString table;
    QString column;
};

struct SirkaPohled
{
    QStringView table;
    QStringView column;
};

struct SirkaHash
{
    using is_transparent = void;
    static std::size_t pridat(std::size_t hash, QStringView name)
    {
        for (const QChar znak : name)
            hash = (hash ^ znak.toCaseFolded().unicode()) * 1099511628211ULL;
        return (hash ^ 0xffffu) * 1099511628211ULL;
    }
    std::size_t operator()(const SirkaPohled& k) const
    {
        return pridat(pridat(14695981039346656037ULL, k.table), k.column);
    }
    std::size_t operator()(const SirkaKlic& k) const
    {
        return (*this)(SirkaPohled{k.table, k.column});
    }
};

struct SirkaStejna
{
    using is_transparent = void;
    static bool stejne(const SirkaPohled& a, const SirkaPohled& b)
    {
        return a.table.compare(b.table, Qt::CaseInsensitive) == 0 &&
               a.column.compare(b.column, Qt::CaseInsensitive) == 0;
    }
    static SirkaPohled pohled(const SirkaKlic& k) { return {k.table, k.column}; }
    static SirkaPohled pohled(const SirkaPohled& k) { return k; }
    template <class A, class B> bool operator()(const A& a, const B& b) const
    {
        return stejne(pohled(a), pohled(b));
    }
};

using SirkyTextu = std::unordered_map<SirkaKlic, int, SirkaHash, SirkaStejna>;

// The widths of the schema's text columns by table and column. The rule runs for every text a
// write stores; scanning the schema's tables for each cost a share of a pay run.
const SirkyTextu& sirkyTextu()
{
    static const SirkyTextu sirky = [] {
        SirkyTextu index;
        for (const SchemaTable& info : CurrentSchema().tables) {
            for (const CDaoColumnInfo& columnInfo : info.columns) {
                // The first table and column of a name decide, as a scan would find them.
                index.emplace(SirkaKlic{info.name.toCaseFolded(), columnInfo.name.toCaseFolded()},
                              columnInfo.type == CDaoColumnType::Text ? columnInfo.width : 0);
            }
        }
        return index;
    }();
    return sirky;
}

} // namespace

int TextColumnWidth(QStringView table, QStringView column)
{
    // A write asks for the same few columns row after row, by the program's own constant
    // names: the width of a recent pair is kept, one slot for each place their characters
    // lie, and taken when both names are the same texts again (the index folds the letter
    // case of every character for each look-up).
    struct Slot
    {
        const QChar* table = nullptr;
        const QChar* column = nullptr;
        QString tableText;
        QString columnText;
        int width = 0;
    };
    constexpr std::size_t kSlots = 256;
    thread_local std::array<Slot, kSlots> recent;
    // Constant names lie a few bytes apart: the places are mixed so that neighbours part.
    const std::uint64_t place =
        std::uint64_t(reinterpret_cast<std::uintptr_t>(table.data())) * 0x9E3779B97F4A7C15ULL +
        std::uint64_t(reinterpret_cast<std::uintptr_t>(column.data())) * 0xC2B2AE3D27D4EB4FULL;
    Slot& slot = recent[(place >> 40) % kSlots];
    if (slot.table == table.data() && slot.column == column.data() && slot.tableText == table &&
        slot.columnText == column)
        return slot.width;
    const SirkyTextu& sirky = sirkyTextu();
    const auto nalezena = sirky.find(SirkaPohled{bare(table), bare(column)});
    const int width = nalezena != sirky.end() ? nalezena->second : 0;
    slot = {table.data(), column.data(), table.toString(), column.toString(), width};
    return width;
}

QString CheckTextWidth(QStringView table, QStringView column, QStringView text, int width)
{
    if (width <= 0 || text.size() <= width) // a text of no more units has no more characters
        return {};
    const qsizetype characters = CountZnaky(text);
    if (characters <= width)
        return {};
    return QStringLiteral("The text for the field %1.%2 has %3 characters; the field holds at "
                          "most %4. Shorten the text.")
        .arg(bare(table).toString(), bare(column).toString())
        .arg(characters)
        .arg(width);
}

QString CheckTextWidth(QStringView table, QStringView column, QStringView text)
{
    // An empty text fits every column; most texts a row writes are empty.
    if (text.isEmpty())
        return {};
    return CheckTextWidth(table, column, text, TextColumnWidth(table, column));
}

CDaoException TextTooLong(QStringView table, const QString& reason)
{
    return CDaoException(CDaoException::kFieldTooSmall, bare(table).toString(), reason);
}
