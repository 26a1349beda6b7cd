#pragma once

#include "db/CDaoValutyTexty.h"
#include "payroll/base/CAoValutyInfo.h"
#include "payroll/base/CAoValutyText.h"
#include "payroll/base/CAoZemePKInfo.h"

#include <QString>
#include <QtGlobal>
#include <map>

class CAoObdobi;
class CBoCasovyStav;
class CDaoZulpasDataFirma;
class CItemSink;
class CListRowSink;

// The currency state of the open firm: its currencies with their monthly exchange rates
// (VALUTA_KURZ, VALUTA_KURZ_MES) and the countries of postings abroad with their monthly pay
// coefficients and relations (ZEME_PLATKOEF, ZEME_PLATKOEF_MES). Changes with the save flag are
// written at once, in the transaction of the period state it belongs to, through that state's
// data-access object for that state's firm; without it (loading) only memory changes.
class CBoValutyStav : public CDaoValutyTexty
{
public:
    // The currency state of the period state, which reads and stores through it.
    explicit CBoValutyStav(CBoCasovyStav& stav) : m_stav(&stav) {}
    // A table in memory of no period state, for the rates a caller holds itself: it reads
    // nothing and stores nothing.
    CBoValutyStav() = default;
    // A snapshot of the three maps for a computation of its own; it is not written back.
    CBoValutyStav(const CBoValutyStav&) = default;
    CBoValutyStav& operator=(const CBoValutyStav&) = delete;
    ~CBoValutyStav() override = default;

    // Empties the currencies and countries (no database effect).
    void Reset();
    // Empties the state and reads the open firm's four tables into it, without storing.
    void Load();

    // ---- currencies ----
    // A number held already keeps its entries (and its row).
    void AddValuta(quint16 cislo, const QString& zkratka, const QString& nazev, bool ulozit);
    void UpdateValutaText(quint16 cislo, const QString& zkratka, const QString& nazev);
    // Removes the currency with its monthly rates, in memory and in the tables.
    void DeleteValuta(quint16 cislo);
    // The rate of a month (period key); an unknown currency gets an entry without texts.
    void SetValutaMes(quint16 cislo, quint16 mesic, quint8 jednotky, qint32 kurz, bool ulozit);
    // Every currency's rate of `od` (0 when missing) becomes its rate of `do_`, stored.
    void CarryOverKurzy(const CAoObdobi& od, const CAoObdobi& do_);
    bool GetValutaText(quint16 cislo, QString& zkratka, QString& nazev) const;
    bool GetValutaInfo(quint16 cislo, CAoValutyInfo& info) const;
    // The price of one unit in the period; 0 for an unknown currency or a month without rate.
    double GetKurz(quint16 cislo, const CAoObdobi& obdobi) const;
    // An amount of the currency in crowns, rounded half away from zero; an unknown currency
    // gives the amount itself, a known one without rate of the month 0.
    qint32 PrepocetNaKc(quint16 cislo, const CAoObdobi& obdobi, qint32 castka) const;
    // Crowns in the currency, the same way; 0 when the month has no rate.
    qint32 PrepocetZKc(quint16 cislo, const CAoObdobi& obdobi, qint32 castka) const;
    quint16 GetMaxValutaCislo() const;
    // The first currency (by number) whose abbreviation (and name) equals exactly; 0 for an
    // empty argument or no match.
    quint16 FindValutaByZkod(const QString& zkratka) const;
    quint16 FindValutaByZkodNazev(const QString& zkratka, const QString& nazev) const;
    // No country has the currency.
    bool IsValutaFree(quint16 cislo) const;
    // "abbreviation (name)" per currency, item data the number; the number of currencies.
    int FillValutaCombo(CItemSink* combo) const;
    // One row per currency in the order of their names: abbreviation, name, rate, units.
    // The number of rows, 0 when a row cannot be inserted.
    int FillKurzyList(CListRowSink* list, int image, const CAoObdobi& obdobi) const;

    // ---- countries ----
    void AddZeme(quint16 cislo, const QString& nazev, const QString& mesto, quint16 valuta,
                 bool ulozit);
    void UpdateZeme(quint16 cislo, const QString& nazev, const QString& mesto, quint16 valuta);
    void DeleteZeme(quint16 cislo);
    // The coefficient and relation of a month of a held country.
    void SetZemeMes(quint16 cislo, quint16 mesic, double koef, double relace, bool ulozit);
    void CarryOverKoeficienty(const CAoObdobi& od, const CAoObdobi& do_);
    bool FindZeme(quint16 cislo, CAoZemePKInfo& zeme) const;
    // The name and city; both empty and false for an unknown country.
    bool GetZemeText(qint16 zeme, QString& nazev, QString& mesto) const override;
    QString GetZemeTextFull(quint16 cislo, bool zkratit) const;
    QString GetZemeTextShort(quint16 cislo, bool zkratit) const;
    quint16 GetMaxZemeCislo() const;
    // The first country (by number) of the name and, unless `mesto` is empty, the city.
    quint16 FindZemeByName(const QString& nazev, const QString& mesto) const;
    int FillZemeCombo(CItemSink* combo) const;
    // The country's number when exactly one was added, else 0.
    quint16 FillZemeListBox(CItemSink* list) const;
    // One row per country in the order of name and city: name, city, coefficient, currency,
    // price of one unit, relation.
    int FillZemeList(CListRowSink* list, int image, const CAoObdobi& obdobi) const;

    // ---- the data layer's view ----
    qint16 FindZemeValuta(qint16 zeme) const override;
    QString GetValutaText(qint16 valuta) const override;

private:
    // The firm part of the period state's data, its transaction opened; null without one.
    CDaoZulpasDataFirma* zapis() const;
    // The period state's firm (the period state must be there).
    qint32 firma() const;
    const CAoValutyInfo* kurzy(quint16 cislo) const;
    QString zkratkaValuty(quint16 cislo) const;

    std::map<quint16, CAoValutyText> m_texty;
    std::map<quint16, CAoValutyInfo> m_kurzy;
    std::map<quint16, CAoZemePKInfo> m_zeme;
    CBoCasovyStav* m_stav = nullptr;
};
