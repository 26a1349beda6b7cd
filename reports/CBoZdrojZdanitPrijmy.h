#pragma once

#include "db/recordsets/ZsestDanPrijmy.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyDanPrijmy.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class CAoDanRok;
class CAoStavKonfig;
class CAoProhlaseniPolozka;
class CBoZdrojeTovarna;

// The taxable incomes of the confirmations of taxable income (data code 10): per employee one
// confirmation for each of the last three tax years that has an income row of this employer,
// marked with the report kind of its year (14 this year, 22 last year, 23 the year before).
// The rows replace the previous run's of the firm and report user in the run's finishing
// step, all or none.
class CBoZdrojZdanitPrijmy : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 10;
    static constexpr quint16 kLstLetos = 14;
    static constexpr quint16 kLstLoni = 22;
    static constexpr quint16 kLstPredloni = 23;

    CBoZdrojZdanitPrijmy(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    // Composes the confirmation of the open employee for the year; false (nothing kept)
    // without an income row of the year or with nothing declared, earned, insured or withheld.
    bool ZpracujRok(quint16 rok, quint16 kodLst, CAoDanPrijmyData& data);

    // ---- the month lists of a year's income row (empty texts for no months) ----
    // The months income was accounted in: from 2005 those coded 1 or 3, before every covered.
    static QString GetMesiceZuctovani(const CAoDanRok& radek);
    // The months covered both by the row and the item.
    static QString GetMesicePolozky(const CAoDanRok& radek, const CAoProhlaseniPolozka& polozka);
    // The months of the row the taxpayer signed the declaration for (item code 2 or 3).
    static QString GetMesiceProhlaseni(const CAoDanRok& radek, const CAoProhlaseniPolozka& polozka);
    // ",ZTP-P" when a month of the row has the item's code 2, else empty.
    static QString GetZtpText(const CAoDanRok& radek, const CAoProhlaseniPolozka& polozka);
    // The issue date: today, or 3 working days before 15 February of the year after the tax
    // year when today is later (working days by the configuration, calendar days without).
    static COleDateTime GetDatumVydani(quint16 rok, const COleDateTime& dnes,
                                       const CAoStavKonfig* konfig);

    const std::vector<CAoDanPrijmyData>& GetRadky() const { return m_radky; }

private:
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyDanPrijmy> m_uloziste;
    std::vector<CAoDanPrijmyData> m_radky;
};

// Registers the makers of the tax documents' sources.
void RegisterZdrojeDanovychDokladu(CBoZdrojeTovarna& tovarna);
