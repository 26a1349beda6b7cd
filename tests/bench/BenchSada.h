#pragma once

#include "../db/DaoTestSupport.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/NewDataSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>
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
    CDaoZulpasData& data() { return m_data; }
    QSqlDatabase spojeni() const { return m_data.GetDatabase().connection(); }
    const QString& cesta() const { return m_nastaveni.name; }

private:
    TestSettings m_nastaveni;
    CDaoZulpasData m_data;
};

} // namespace bench
