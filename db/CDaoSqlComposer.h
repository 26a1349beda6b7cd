#pragma once

#include "db/CDaoSqlText.h"
#include "db/CDaoVariant.h"

#include <QString>

class COleDateTime;
class CDaoODBCRecordset;

// Composes statements in the dialect of a database kind (1 desktop engine on SQLite, 6 Oracle,
// 10 MS SQL Server): fragments, value literals, the NULL conventions of bound members and the
// statement builders. It only writes text; running it is the runner's job.
//
// Values from outside never become SQL: texts are bound parameters ("?") of the composed
// CDaoSqlText; numbers and dates are written as literals made from their parts.
class CDaoSqlComposer
{
public:
    CDaoSqlComposer() = default;
    virtual ~CDaoSqlComposer() = default;
    CDaoSqlComposer(const CDaoSqlComposer&) = delete;
    CDaoSqlComposer& operator=(const CDaoSqlComposer&) = delete;

    // The kind whose dialect is written; no fragment for a kind other than 1, 6 and 10.
    virtual qint32 GetDatabaseKind() const = 0;

    // While one is alive and switched on, the desktop kind binds whole numbers and yes/no
    // values as parameters instead of writing them into the text, so that a statement run
    // again with other numbers keeps its text and is prepared once per connection.
    class VazaniCisel
    {
    public:
        VazaniCisel(const CDaoSqlComposer& composer, bool zapnout)
            : m_composer(zapnout ? &composer : nullptr)
        {
            if (m_composer)
                ++m_composer->m_vazaniCisel;
        }
        ~VazaniCisel()
        {
            if (m_composer)
                --m_composer->m_vazaniCisel;
        }
        VazaniCisel(const VazaniCisel&) = delete;
        VazaniCisel& operator=(const VazaniCisel&) = delete;

    private:
        const CDaoSqlComposer* m_composer;
    };

    // ---- dialect fragments and value literals ----
    QString GetWildcardAny() const;
    QString GetWildcardOne() const;
    QString FormatMid(const QString& expression, int start, int length) const;
    QString FormatLeft(const QString& expression, int length) const;
    QString FormatRight(const QString& expression, int length) const;
    QString FormatChoice(const QString& expression, qint32 a, const QString& resultA, qint32 b,
                         const QString& resultB, const QString& otherwise) const;
    QString FormatPaddedPart(const QString& expression, int width, int count) const;
    QString FormatPadLeft(const QString& expression, int width) const;

    // Appends the literal of the value to the statement; texts become bound parameters.
    // 1, or 0 when NULL was written.
    int FormatLiteral(CDaoSqlText& statement, const CDaoVariant& value) const;

    bool SetVariantString(CDaoVariant& variant, const QString& text) const;
    void SetVariantDatum(CDaoVariant& variant, const COleDateTime& date) const;
    void SetVariantLong(CDaoVariant& variant, qint32 value) const;
    void SetVariantShort(CDaoVariant& variant, qint16 value) const;
    void SetVariantByte(CDaoVariant& variant, quint8 value) const;
    void SetVariantDouble(CDaoVariant& variant, double value) const;

    // NULL conventions of bound recordset members.
    qint32 GetLongOrDefault(CDaoODBCRecordset& recordset, const qint32& member,
                            qint32 fallback) const;
    qint16 GetShortOrDefault(CDaoODBCRecordset& recordset, const qint16& member,
                             qint16 fallback) const;
    quint8 GetByteOrDefault(CDaoODBCRecordset& recordset, const quint8& member,
                            quint8 fallback) const;
    double GetDoubleOrDefault(CDaoODBCRecordset& recordset, const double& member,
                              double fallback) const;
    void SetLongOrNull(CDaoODBCRecordset& recordset, qint32& member, qint32 value,
                       qint32 empty) const;
    void SetShortOrNull(CDaoODBCRecordset& recordset, qint16& member, qint16 value,
                        qint16 empty) const;
    void SetByteOrNull(CDaoODBCRecordset& recordset, quint8& member, quint8 value,
                       quint8 empty) const;
    void SetDoubleOrNull(CDaoODBCRecordset& recordset, double& member, double value,
                         double empty) const;

    // Minute arrays (0 to 3599 each) as two characters per value.
    static void EncodeMinutes(QString& text, const quint16* minutes, int count);
    static void DecodeMinutes(const QString& text, quint16* minutes, int count);

    // ---- statement composer ----
    void BeginUpdate(const CDaoODBCRecordset& recordset, CDaoSqlText& statement) const;
    void BeginWhere(CDaoSqlText& statement) const;
    void BeginDelete(const CDaoODBCRecordset& recordset, CDaoSqlText& statement) const;
    void BeginCount(const CDaoODBCRecordset& recordset, CDaoSqlText& statement) const;
    void BeginSum(const CDaoODBCRecordset& recordset, CDaoSqlText& statement,
                  const QString& column) const;
    void BeginGetId(const CDaoODBCRecordset& recordset, CDaoSqlText& statement,
                    const QString& expression) const;
    void BeginInsert(const CDaoODBCRecordset& recordset, CDaoSqlText& columns,
                     CDaoSqlText& values) const;

    // Assignments: column, "=", the literal, the joiner and a blank.
    void AddSetString(CDaoSqlText& s, const QString& joiner, const QString& column,
                      const QString& value) const;
    void AddSetWord(CDaoSqlText& s, const QString& joiner, const QString& column,
                    quint16 value) const;
    void AddSetByte(CDaoSqlText& s, const QString& joiner, const QString& column,
                    quint8 value) const;
    void AddSetShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                     qint16 value) const;
    void AddSetShortOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                           qint16 value, qint16 empty) const;
    void AddSetLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                    qint32 value) const;
    void AddSetLongOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                          qint32 value, qint32 empty) const;
    void AddSetDouble(CDaoSqlText& s, const QString& joiner, const QString& column,
                      double value) const;
    void AddSetDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                     const COleDateTime& value) const;
    void AddSetExpression(CDaoSqlText& s, const QString& joiner, const QString& column,
                          const QString& expression) const;

    // Conditions: column, the comparison and the literal (or the NULL form), the joiner and
    // a blank.
    void AddWhereString(CDaoSqlText& s, const QString& joiner, const QString& column,
                        const QString& value) const;
    void AddWhereWord(CDaoSqlText& s, const QString& joiner, const QString& column,
                      quint16 value) const;
    void AddWhereByte(CDaoSqlText& s, const QString& joiner, const QString& column,
                      quint8 value) const;
    void AddWhereShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                       qint16 value) const;
    void AddWhereShortOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                             qint16 value, qint16 empty) const;
    void AddWhereLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                      qint32 value) const;
    void AddWhereLongOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                            qint32 value, qint32 empty) const;
    void AddWhereDouble(CDaoSqlText& s, const QString& joiner, const QString& column,
                        double value) const;
    void AddWhereDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                       const COleDateTime& value) const;
    void AddWhereDatumPlain(CDaoSqlText& s, const QString& joiner, const QString& column,
                            const COleDateTime& value) const;
    void AddWhereNotString(CDaoSqlText& s, const QString& joiner, const QString& column,
                           const QString& value) const;
    void AddWhereNotLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                         qint32 value) const;
    void AddWhereMoreString(CDaoSqlText& s, const QString& joiner, const QString& column,
                            const QString& value) const;
    void AddWhereMoreShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                           qint16 value) const;
    void AddWhereMinString(CDaoSqlText& s, const QString& joiner, const QString& column,
                           const QString& value) const;
    void AddWhereMinShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                          qint16 value) const;
    void AddWhereMinDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                          const COleDateTime& value) const;
    void AddWhereLessString(CDaoSqlText& s, const QString& joiner, const QString& column,
                            const QString& value) const;
    void AddWhereLessShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                           qint16 value) const;
    void AddWhereLessDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                           const COleDateTime& value) const;
    void AddWhereMaxShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                          qint16 value) const;
    void AddWhereMaxDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                          const COleDateTime& value) const;
    void AddWhereBetweenLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                             qint32 first, qint32 second) const;
    void AddWhereBetweenDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                              const COleDateTime& first, const COleDateTime& second) const;

    // Inserts: the literal, the joiner and a blank to the values; the column and "," to the
    // columns.
    void AddInsertString(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                         const QString& column, const QString& value) const;
    void AddInsertWord(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                       const QString& column, quint16 value) const;
    void AddInsertByte(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                       const QString& column, quint8 value) const;
    void AddInsertShort(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                        const QString& column, qint16 value) const;
    void AddInsertShortOrNull(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                              const QString& column, qint16 value, qint16 empty) const;
    void AddInsertLong(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                       const QString& column, qint32 value) const;
    void AddInsertLongOrNull(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                             const QString& column, qint32 value, qint32 empty) const;
    void AddInsertDouble(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                         const QString& column, double value) const;
    void AddInsertDatum(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                        const QString& column, const COleDateTime& value) const;
    void AddInsertExpression(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                             const QString& column, const QString& expression) const;

    void FinishInsert(CDaoSqlText& result, const CDaoSqlText& columns,
                      const CDaoSqlText& values) const;
    // Trailing blanks and semicolons off, ";" on kinds 10 and 1 (kind 1 only when
    // `serverSemicolon` is false), the hook, brackets off and three blanks on.
    void PrepareStatement(CDaoSqlText& statement, bool serverSemicolon = true) const;
    virtual void OnStatement(CDaoSqlText& statement) const;

private:
    void addCondition(CDaoSqlText& s, const QString& joiner, const QString& column,
                      const QString& comparison, const CDaoVariant& value, const QString& nullForm,
                      bool dateValue) const;
    void addAssignment(CDaoSqlText& s, const QString& joiner, const QString& column,
                       const CDaoVariant& value) const;
    static void checkWidth(CDaoSqlText& s, const QString& column, const QString& value);
    void addInsert(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                   const QString& column, const CDaoVariant& value) const;
    QString dateLiteral(const CDaoVariant& value, bool& isNull) const;
    bool vazeCisla() const { return m_vazaniCisel > 0 && GetDatabaseKind() == 1; }

    mutable int m_vazaniCisel = 0; // the living VazaniCisel that switched it on
};

// The kind-independent text of a value (upgrade steps): NULL, quoted dates and currency,
// texts as they are, TRUE or FALSE, numbers.
void FormatVariantText(QString& text, const CDaoVariant& value);
