#pragma once

#include "../db/DaoTestSupport.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QtGlobal>
#include <span>
#include <stdexcept>

namespace bench {

// A new desktop data set at the path, opened as the program opens it. The environment
// variable ZULPAS_BENCH_DAVKA sets its employees per commit (the data set's default otherwise).
class Sada
{
public:
    explicit Sada(const QString& cesta)
    {
        CreateDataSetDatabase(cesta);
        if (const int davka = qEnvironmentVariableIntValue("ZULPAS_BENCH_DAVKA"); davka > 0)
            m_nastaveni.davka = davka;
        m_nastaveni.provider = 1;
        m_nastaveni.name = cesta;
        m_data.SetSettings(&m_nastaveni);
        if (!m_data.OpenWorkspace(false) || !m_data.OpenDatabase())
            throw std::runtime_error("the data set cannot be opened");
    }
    CDaoZulpasDataPrihlaseni& data() { return m_data; }
    QSqlDatabase spojeni() const { return m_data.GetDatabase().connection(); }
    const QString& cesta() const { return m_nastaveni.name; }

    // Runs the statements in turn, as the run's firm is written straight into its tables.
    void spust(std::span<const char* const> prikazy) const
    {
        QSqlQuery q(spojeni());
        for (const char* prikaz : prikazy)
            q.exec(QString::fromUtf8(prikaz));
    }

    // The rows of the table; -1 when they cannot be counted.
    qint64 pocet(const char* tabulka) const
    {
        QSqlQuery q(spojeni());
        q.exec(QStringLiteral("SELECT count(*) FROM [%1]").arg(QString::fromLatin1(tabulka)));
        return q.next() ? q.value(0).toLongLong() : -1;
    }

private:
    TestSettings m_nastaveni;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
};

// Opens firm 1 "Firma A" in the state for user 7, who may compute the payroll; false when the
// firm does not open.
inline bool otevriFirmuA(CBoCasovyStav& stav)
{
    if (stav.OpenFirma(1, QStringLiteral("Firma A"), QString(), 1000, 0) < 0)
        return false;
    CBoUzivatelHodnoty uzivatel;
    uzivatel.uuzivatel_id = 7;
    uzivatel.uzivfunkce = 0x04;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    return true;
}

} // namespace bench
