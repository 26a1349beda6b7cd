#pragma once

#include "reports/CBoZdrojPrijmySSP.h"

#include <QString>
#include <QtGlobal>
#include <map>

class CBoZdrojeTovarna;

// The income confirmation with a yearly income table (data code 38): per employee a row per
// calendar year of the run with the gross and net income, the sickness benefits, the
// compensation for incapacity and the compensation paid in foreign currency by country.
class CBoZdrojPrijmySSPnbu : public CBoZdrojPrijmySSPZaklad
{
public:
    static constexpr quint16 kKodData = 38;

    using CBoZdrojPrijmySSPZaklad::CBoZdrojPrijmySSPZaklad;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    // Unlike the other income confirmations it sums every month of its period.
    bool IsJenPosledniMesic() const override { return false; }

    // The country list text: each country's name, a tab, the amount and a tab.
    QString FormatZeme(const std::map<quint16, qint32>& valuty) const;

private:
    void uzavritRadek();

    // Compensation in foreign currency by country; nothing in the month feeds it yet.
    std::map<quint16, qint32> m_valuty;
};

void RegisterZdrojPrijmySSPnbu(CBoZdrojeTovarna& tovarna);
