/*
 * Moves values between the members of a record and the columns bound to them, one column per call.
 * Each typed method passes its column, type and member address to exchange, together with a table
 * of three functions that read, write and clear such a member; exchange then does what m_operation
 * asks. Values meet their members by the order of the calls alone, so a record has to name its
 * columns in the same order in every pass.
 */
#include "db/CDaoFieldExchange.h"

#include "common/Datum.h"
#include "db/CDaoException.h"
#include "db/DaoValues.h"
#include "platform/COleDateTime.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

QVariant nullOf(QMetaType type)
{
    return QVariant(type);
}

// Any whole number but 0 is true, so -1 counts like 1. Text that is no number is left to
// QVariant::toBool, for which "false" and the empty text are false.
bool toBool(const QVariant& value)
{
    qint64 cislo = 0;
    if (CeleCisloHodnoty(value, cislo))
        return cislo != 0;
    bool numeric = false;
    const qlonglong number = value.toLongLong(&numeric);
    return numeric ? number != 0 : value.toBool();
}

// A stored 64-bit number wider than a 32-bit member is refused, never cut. (Narrower members
// keep the width of their binding: a month key bound as 8 bits is cut to it.)
void requireFits(const char* column, CDaoColumnType type, const QVariant& value)
{
    // The other types pass unchecked; Currency needs no check, as its member has 64 bits itself.
    if (type != CDaoColumnType::Long)
        return;
    qint64 number = 0;
    bool ok = CeleCisloHodnoty(value, number);
    if (!ok)
        number = value.toLongLong(&ok);
    // 2147483647 passes and 2147483648 throws. A value that cannot be read as a number passes as
    // well and is left to the member's write function.
    if (ok && (number < std::numeric_limits<qint32>::min() ||
               number > std::numeric_limits<qint32>::max()))
        throw CDaoException(CDaoException::kConversion, QStringLiteral("Recordset"),
                            QStringLiteral("The value %1 in column %2 does not fit the 32-bit "
                                           "field it is read into.")
                                .arg(number)
                                .arg(QString::fromLatin1(column)));
}

// The member's number of a value read: a whole number as it is, anything else as toInt gives it.
int fxCislo(const QVariant& v)
{
    qint64 cislo = 0;
    return CeleCisloHodnoty(v, cislo) ? int(cislo) : v.toInt();
}

} // namespace

void CDaoFieldExchange::Long(const char* column, qint32& member)
{
    // Static because its address outlives the call: Describe keeps it in m_members, and
    // sameBinding compares it to tell whether the member is still handled by the same functions.
    static const Access access{
        [](const void* m) { return QVariant(*static_cast<const qint32*>(m)); },
        [](void* m, const QVariant& v) { *static_cast<qint32*>(m) = fxCislo(v); },
        [](void* m) { *static_cast<qint32*>(m) = 0; }};
    exchange(column, CDaoColumnType::Long, 0, &member, access);
}

void CDaoFieldExchange::Short(const char* column, qint16& member)
{
    static const Access access{
        [](const void* m) { return QVariant(int(*static_cast<const qint16*>(m))); },
        [](void* m, const QVariant& v) { *static_cast<qint16*>(m) = qint16(fxCislo(v)); },
        [](void* m) { *static_cast<qint16*>(m) = 0; }};
    exchange(column, CDaoColumnType::Short, 0, &member, access);
}

void CDaoFieldExchange::Byte(const char* column, quint8& member)
{
    // The write keeps the low 8 bits, so 300 becomes 44.
    static const Access access{
        [](const void* m) { return QVariant(int(*static_cast<const quint8*>(m))); },
        [](void* m, const QVariant& v) { *static_cast<quint8*>(m) = quint8(fxCislo(v)); },
        [](void* m) { *static_cast<quint8*>(m) = 0; }};
    exchange(column, CDaoColumnType::Byte, 0, &member, access);
}

void CDaoFieldExchange::Bool(const char* column, bool& member)
{
    // Given out as the number 1 or 0, not as a bool variant.
    static const Access access{
        [](const void* m) { return QVariant(*static_cast<const bool*>(m) ? 1 : 0); },
        [](void* m, const QVariant& v) { *static_cast<bool*>(m) = toBool(v); },
        [](void* m) { *static_cast<bool*>(m) = false; }};
    exchange(column, CDaoColumnType::Bool, 0, &member, access);
}

void CDaoFieldExchange::Double(const char* column, double& member)
{
    static const Access access{
        [](const void* m) { return QVariant(*static_cast<const double*>(m)); },
        [](void* m, const QVariant& v) { *static_cast<double*>(m) = v.toDouble(); },
        [](void* m) { *static_cast<double*>(m) = 0.0; }};
    exchange(column, CDaoColumnType::Double, 0, &member, access);
}

void CDaoFieldExchange::Currency(const char* column, qint64& member)
{
    // The write does not go through fxCislo, whose int result would cut a 64-bit member.
    static const Access access{
        [](const void* m) { return QVariant(qlonglong(*static_cast<const qint64*>(m))); },
        [](void* m, const QVariant& v) { *static_cast<qint64*>(m) = CeleCisloZHodnoty(v); },
        [](void* m) { *static_cast<qint64*>(m) = 0; }};
    exchange(column, CDaoColumnType::Currency, 0, &member, access);
}

void CDaoFieldExchange::Date(const char* column, COleDateTime& member)
{
    static const Access access{
        [](const void* m) { return DateToVariant(*static_cast<const COleDateTime*>(m)); },
        [](void* m, const QVariant& v) {
            auto& date = *static_cast<COleDateTime*>(m);
            // A value that cannot be read as a date marks the member invalid, whereas a null
            // column clears it to InitDatumNull().
            if (!DateFromVariant(v, date))
                date.SetStatus(COleDateTime::invalid);
        },
        [](void* m) { *static_cast<COleDateTime*>(m) = InitDatumNull(); }};
    exchange(column, CDaoColumnType::DateTime, 0, &member, access);
}

namespace {

// Shared by Text and Memo, so sameBinding tells these two apart by their column type, not by the
// table.
const CDaoFieldExchange::Access& textAccess()
{
    static const CDaoFieldExchange::Access access{
        [](const void* m) {
            const auto& text = *static_cast<const QString*>(m);
            // An empty text is read as a null that still carries the string type. Null and empty
            // are thus one state in the member: a null loaded clears it, and it is read back as
            // null.
            return text.isEmpty() ? nullOf(QMetaType::fromType<QString>()) : QVariant(text);
        },
        [](void* m, const QVariant& v) { *static_cast<QString*>(m) = v.toString(); },
        [](void* m) { static_cast<QString*>(m)->clear(); }};
    return access;
}

} // namespace

void CDaoFieldExchange::Text(const char* column, QString& member, int width)
{
    // The width only becomes part of the binding; the functions of textAccess do not know it.
    exchange(column, CDaoColumnType::Text, width, &member, textAccess());
}

void CDaoFieldExchange::Memo(const char* column, QString& member)
{
    exchange(column, CDaoColumnType::Memo, 0, &member, textAccess());
}

void CDaoFieldExchange::Binary(const char* column, QByteArray& member)
{
    static const Access access{
        [](const void* m) {
            const auto& bytes = *static_cast<const QByteArray*>(m);
            return bytes.isEmpty() ? nullOf(QMetaType::fromType<QByteArray>()) : QVariant(bytes);
        },
        [](void* m, const QVariant& v) { *static_cast<QByteArray*>(m) = v.toByteArray(); },
        [](void* m) { static_cast<QByteArray*>(m)->clear(); }};
    exchange(column, CDaoColumnType::Binary, 0, &member, access);
}

void CDaoFieldExchange::exchange(const char* column, CDaoColumnType type, int width, void* member,
                                 const Access& access)
{
    // Counted in every operation, also where it is not used, so that a column has the same number
    // in each pass.
    const int index = m_index++;
    switch (m_operation) {
    case Operation::Describe:
        m_bindings.push_back({column, type, width});
        // The raw address is kept, so m_members is usable only while the record lives at that
        // place.
        m_members.push_back({member, &access});
        break;
    case Operation::Verify:
        // One difference settles the pass: m_matches stays false and later columns are no longer
        // compared.
        m_matches =
            m_matches && sameBinding(std::size_t(index), column, type, width, member, access);
        break;
    case Operation::Load:
        // With no row, or a row shorter than the bindings, the members left over keep the values
        // they had.
        if (m_row && index < int(m_row->size()))
            LoadHodnota({column, type, width}, {member, &access}, (*m_row)[index]);
        break;
    case Operation::Read:
        m_values.append(access.read(member));
        break;
    case Operation::Clear:
        access.clear(member);
        break;
    case Operation::Find:
        // A negative m_foundIndex means not found yet, so a member bound to two columns gives the
        // first.
        if (member == m_findAddress && m_foundIndex < 0)
            m_foundIndex = index;
        break;
    case Operation::Assign:
        // Just the one member at m_assignIndex changes; a null clears it in the way of its type.
        if (index == m_assignIndex) {
            if (m_assignValue.isNull())
                access.clear(member);
            else
                access.write(member, m_assignValue);
        }
        break;
    }
}

bool CDaoFieldExchange::sameBinding(std::size_t index, const char* column, CDaoColumnType type,
                                    int width, const void* member, const Access& access) const
{
    if (index >= m_kept->bindings.size())
        return false;
    const Binding& kept = m_kept->bindings[index];
    // Compared as addresses, so that a member outside the object (of another offset) differs.
    const std::ptrdiff_t offset = std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(member) -
                                                 reinterpret_cast<std::uintptr_t>(m_base));
    // Offsets from the object's start are compared, so bindings kept from one object fit another
    // of its class: a member 8 bytes in matches wherever the object lies. The column name is
    // compared by its text, as equal names may have different addresses.
    return kept.type == type && kept.width == width && m_kept->accesses[index] == &access &&
           m_kept->offsets[index] == offset && std::strcmp(kept.column, column) == 0;
}

bool CDaoFieldExchange::loadOther(const Binding& binding, const Member& member,
                                  const QVariant& value)
{
    // The result tells whether the value was null. Null is handled first, so the check and the
    // write function below never meet one.
    if (value.isNull()) {
        member.access->clear(member.address);
        return true;
    }
    // Checked before the write, so a refused value leaves the member as it was.
    requireFits(binding.column, binding.type, value);
    member.access->write(member.address, value);
    return false;
}
