#pragma once

#include "db/CDaoRelaceBehu.h"
#include "db/recordsets/NewDataSet.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>

// A data set's database made by the program at `cesta`, which a run holds open for as long as
// the object lives: the file an export must never replace.
class DatabazeVBehu
{
public:
    explicit DatabazeVBehu(QString cesta) : m_cesta(std::move(cesta))
    {
        CreateDataSetDatabase(m_cesta);
        EXPECT_TRUE(m_beh.Zahajit(m_cesta, QStringLiteral("0A1B-2C")));
    }
    ~DatabazeVBehu() { m_beh.Ukoncit(); }
    DatabazeVBehu(const DatabazeVBehu&) = delete;
    DatabazeVBehu& operator=(const DatabazeVBehu&) = delete;

    const QString& Cesta() const { return m_cesta; }
    // The clerk's warning when an export refuses the file's name.
    QString Odmitnuti() const
    {
        return QStringLiteral("Soubor ") + QDir::toNativeSeparators(m_cesta) +
               QStringLiteral(" je databáze otevřené datové sady, export jej nesmí přepsat.");
    }
    // Whether the file still begins with the header of every SQLite database.
    bool JeDatabaze() const
    {
        QFile soubor(m_cesta);
        return soubor.open(QIODevice::ReadOnly) &&
               soubor.read(16) == QByteArray("SQLite format 3", 16);
    }

private:
    QString m_cesta;
    CDaoRelaceBehu m_beh;
};
