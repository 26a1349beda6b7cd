#pragma once

#include "db/CDaoColumnType.h"
#include "db/CDaoHodnota.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <limits>
#include <vector>

class COleDateTime;
class CDaoODBCRecordset;

// Passed to DoFieldExchange. A table class calls one typed binding per column, in binding
// order; the same calls serve to describe the columns, to load a row into the members and to
// collect the members for a write.
class CDaoFieldExchange
{
public:
    void Long(const char* column, qint32& member);
    void Short(const char* column, qint16& member);
    void Byte(const char* column, quint8& member);
    void Bool(const char* column, bool& member);
    void Double(const char* column, double& member);
    void Currency(const char* column, qint64& member);
    void Date(const char* column, COleDateTime& member);
    void Text(const char* column, QString& member, int width);
    void Memo(const char* column, QString& member);
    void Binary(const char* column, QByteArray& member);

    // How a binding reads, writes and clears its member (used by the typed calls above).
    struct Access
    {
        QVariant (*read)(const void* member);
        void (*write)(void* member, const QVariant& value);
        void (*clear)(void* member);
    };

    // One binding as DoFieldExchange names it (the column text is the caller's).
    struct Binding
    {
        const char* column;
        CDaoColumnType type;
        int width;
    };

    // Where a binding's member lies and how it is reached, collected while describing: a
    // recordset keeps them from one open to the next.
    struct Member
    {
        void* address;
        const Access* access;
    };

    // Bindings a recordset class described before: the bindings (their column texts kept
    // with them), and where each member lies from the start of the object and how it is
    // reached. An exchange checks the bindings of an open against them in place.
    struct Kept
    {
        std::vector<Binding> bindings;
        std::vector<std::ptrdiff_t> offsets;
        std::vector<const Access*> accesses;
    };

    // Loads a row value into a member as a Load exchange does: NULL clears it; a number
    // wider than a 32-bit member is refused. Whether the value was NULL.
    static bool LoadValue(const Binding& binding, const Member& member, const QVariant& value)
    {
        // SQLite's integers, most of a row's values, go straight into their members: the same
        // numbers as the conversions of the other values give, without their calls.
        if (const QVariant::Private& d = value.data_ptr();
            !d.is_null && d.type() == QMetaType::fromType<qlonglong>() &&
            loadWholeNumber(binding.type, member.address, d.get<qlonglong>()))
            return false;
        return loadOther(binding, member, value);
    }

    // The same for a value held by its own type: a text into a text member and a real into a
    // real member as they are, any other as LoadValue loads the QVariant it makes.
    // Made inline wherever it is called: a row's load calls it for every column.
    Q_ALWAYS_INLINE static bool LoadHodnota(const Binding& binding, const Member& member,
                                            const CDaoHodnota& value)
    {
        if (const QVariant* prisla = value.JakoPrisla())
            return LoadValue(binding, member, *prisla);
        if (const qint64* cislo = value.Cislo();
            cislo && loadWholeNumber(binding.type, member.address, *cislo))
            return false;
        // NULL clears the member, as the null QVariant made of it would.
        if (value.IsNull()) {
            member.access->clear(member.address);
            return true;
        }
        if (const QString* text = value.Text(); text && (binding.type == CDaoColumnType::Text ||
                                                         binding.type == CDaoColumnType::Memo)) {
            *static_cast<QString*>(member.address) = *text;
            return false;
        }
        if (const double* realne = value.Realne();
            realne && binding.type == CDaoColumnType::Double) {
            *static_cast<double*>(member.address) = *realne;
            return false;
        }
        return loadOther(binding, member, value.JakoVariant());
    }

private:
    friend class CDaoODBCRecordset;

    enum class Operation
    {
        Describe, // collect the bindings (no texts built)
        Verify,   // whether the bindings are those of `m_kept` for the object at `m_base`
        Load,     // row values into the members
        Read,     // members into values (NULL for a null date and for empty texts and bytes)
        Clear,    // members to their empty values
        Find,     // index of the member at `m_findAddress`
        Assign,   // `m_assignValue` into the member at `m_assignIndex`
    };

    explicit CDaoFieldExchange(Operation operation) : m_operation(operation) {}
    // A stored whole number into the member of a binding of whole numbers, as the binding's
    // access converts it; false for any other binding and for a number the member refuses.
    static bool loadWholeNumber(CDaoColumnType type, void* member, qint64 number)
    {
        switch (type) {
        case CDaoColumnType::Long:
            if (number < std::numeric_limits<qint32>::min() ||
                number > std::numeric_limits<qint32>::max())
                return false; // refused by the general road, with its message
            *static_cast<qint32*>(member) = qint32(number);
            return true;
        case CDaoColumnType::Short:
            *static_cast<qint16*>(member) = qint16(int(number));
            return true;
        case CDaoColumnType::Byte:
            *static_cast<quint8*>(member) = quint8(int(number));
            return true;
        case CDaoColumnType::Bool:
            *static_cast<bool*>(member) = number != 0;
            return true;
        case CDaoColumnType::Currency:
            *static_cast<qint64*>(member) = number;
            return true;
        default:
            return false;
        }
    }
    // LoadValue of every other value.
    static bool loadOther(const Binding& binding, const Member& member, const QVariant& value);
    void exchange(const char* column, CDaoColumnType type, int width, void* member,
                  const Access& access);
    bool sameBinding(std::size_t index, const char* column, CDaoColumnType type, int width,
                     const void* member, const Access& access) const;

    Operation m_operation;
    int m_index = 0;
    std::vector<Binding> m_bindings;                 // Describe
    std::vector<Member> m_members;                   // Describe
    const Kept* m_kept = nullptr;                    // Verify
    const char* m_base = nullptr;                    // Verify
    bool m_matches = true;                           // Verify
    const std::vector<CDaoHodnota>* m_row = nullptr; // Load: values in binding order
    QVariantList m_values;                           // Read
    const void* m_findAddress = nullptr;             // Find
    int m_foundIndex = -1;                           // Find
    int m_assignIndex = -1;                          // Assign
    QVariant m_assignValue;                          // Assign
};
