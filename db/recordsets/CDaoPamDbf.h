#pragma once

#include "platform/COleDateTime.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The file of exchange rates, pay coefficients and pay relations that the rate import reads: a
// dBASE (FoxPro) table chosen by the user, named after the file. The file is read whole when
// the recordset opens; the cursor then walks its records in file order, skipping records marked
// as deleted. Failures raise CDaoException.
class CDaoPamDbf
{
public:
    static constexpr int dbOpenDynaset = 2;

    // `path` is the full path of the file; the table name is its base name.
    explicit CDaoPamDbf(const QString& path);

    // "[" + the file's name without folder and extension + "]".
    QString GetDefaultSQL() const;

    void Open();
    bool IsOpen() const { return m_open; }
    void Close();
    bool IsEOF() const;
    void MoveNext();

    QString m_REF_CISLO;
    QString m_TYP;
    double m_MNOZ = 0.0;
    QString m_ISO;
    double m_NEWK = 0.0;
    COleDateTime m_DAT_VYH;

    int m_nFields = 6;
    int m_nDefaultType = dbOpenDynaset;

private:
    struct Field
    {
        QString name;
        char type = 'C';
        int offset = 0; // within the record, after the deletion mark
        int length = 0;
    };

    void clearMembers();
    void loadRecord();
    const Field& field(const QString& name) const;
    QByteArray fieldBytes(const QByteArray& record, const Field& field) const;

    QString m_path;
    QString m_tableName;
    bool m_open = false;
    bool m_oem = false; // the file's texts are in the OEM code page
    QList<Field> m_fields;
    QList<QByteArray> m_records; // records not marked as deleted, without the mark
    qsizetype m_position = 0;
};
