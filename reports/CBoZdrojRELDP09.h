#pragma once

#include "db/recordsets/ZsestReldp09.h"
#include "reports/CAoEldpPomer.h"
#include "reports/CBoZdroj.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class CAoPracPomerS;
class CBoMzdyStroj;
class CBoNeprS;
class CBoPomerMes;
class CBoSlozkyStav;
class CBoZdrojeTovarna;
class CDBSestavy;
class CDBSestavyReldp09;
class IVolbyZdroju;
struct CAoVolbyReldp09;

// The pension-insurance record sheets of the 2009 form: collects the insured periods, benefit
// periods and bases of an employee's relations into relation groups and writes them, when the
// employee is finished, as numbered sheets of up to three lines into the report work tables.
class CBoZdrojRELDP09 : public CBoZdroj
{
public:
    using CAoEldpObdobi = Eldp09::CAoEldpObdobi;
    using CAoEldpRadek = Eldp09::CAoEldpRadek;
    using CAoEldpPomer = Eldp09::CAoEldpPomer;
    using EldpPomery = Eldp09::EldpPomery;

    // Whether a stored batch already holds a line of the relation (only the user's batches
    // when the flag is set).
    using ExistujeVDavce = std::function<bool(quint16 pomer, bool jenUzivatel)>;

    struct Volby
    {
        bool filtrTyp = false;
        bool oznaceniCSSZ = false;
        bool rozdelitDruhy = false;
        bool filtrUzivatel = false;
        bool filtrVse = false;
        // The chosen sheet type (0 for all).
        quint8 eldp_typ = 0;
    };

    static constexpr quint16 kKodData = 84;

    // The source of a report run: empties and opens the work tables of the firm and user;
    // split by kinds and the type filter come from the second and third line of the
    // definition's parameter text.
    CBoZdrojRELDP09(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                    const Volby& volby);
    // As above, then the selection: through `volby` for the run's only employee (none for
    // several); without a provider, or while a period-processing job runs, the source's own
    // values stand.
    CBoZdrojRELDP09(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                    const std::set<qint32>& pracovnici, IVolbyZdroju* volby);
    // The source of the on-screen sheet view for its one employee: split by kinds from the
    // definition, every other option off, the sheet type and the two periods given; no dialog.
    // It empties the rows of the run's open employee and opens the work tables for its writes.
    CBoZdrojRELDP09(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                    const CAoObdobi& od, const CAoObdobi& po, quint8 typ);
    // The line collector alone, without work tables.
    explicit CBoZdrojRELDP09(const Volby& volby);
    ~CBoZdrojRELDP09() override;

    // Asks for the sheet type, the months, the options and the relations of `pracovnik` (0 for
    // none); a cancel leaves the source inert.
    void VyberParametry(qint32 pracovnik, IVolbyZdroju* volby);
    // The selection of a record-sheet run: offers the months of the sheet year `rok` up to the
    // processed month, the run's months and the options in `volby`; `zvolit` asks (not while a
    // period-processing job runs; none keeps the values). On confirmation the options come back
    // into `volby` and valid chosen months replace the run's; false on cancel.
    static bool VybratVolby(CBoZdroj& zdroj, quint16 rok, Volby& volby, CAoVolbyReldp09& v,
                            const std::function<bool(CAoVolbyReldp09&)>& zvolit);
    // The months a selection offers: those from `prvni` to `aktualni` of the sheet year.
    static std::vector<CAoObdobi> NabidkaMesicu(const CAoObdobi& prvni, const CAoObdobi& aktualni,
                                                quint16 rok);
    const Volby& GetVolby() const { return m_volby; }
    const std::vector<quint16>& GetVybranePomery() const { return m_vybranePomery; }
    const COleDateTime& GetOprava() const { return m_oprava; }

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    // The insured employees whose relation the sheets leave out for want of a start of
    // participation, each named with the relation.
    QString GetUpozorneni() const override;

    // The insured parts, benefit periods and bases of one relation in one month: the days from
    // `mes`, the month as it now stands, the bases from `podany`, the month as it was filed
    // (null: `mes`).
    struct DatumyDuchodu
    {
        COleDateTime E = InitDatumNull();
        COleDateTime P = InitDatumNull();
        bool duchodEld = false;
    };
    void ZpracujPomer(const CBoPomerMes* mes, const CAoPracPomerS& pomer, quint8 vyber,
                      const CAoObdobi& mesic, const COleDateTime& R1, const COleDateTime& RL,
                      const DatumyDuchodu& duchod, const CBoPomerMes* podany = nullptr);
    // The start of the gainful activity a sheet reports; empty when none.
    COleDateTime UrciVydCinnOd(const CBoPomerMes* mes, const CAoPracPomerS* pomer,
                               const COleDateTime& R1) const;
    void ZpracujNeprit(const CBoNeprS& neprit, const COleDateTime& s, const COleDateTime& t,
                       quint16 cisloPp, const CBoPomerMes& mes, const CAoPracPomerS& pomer,
                       const CAoObdobi& mesic, const COleDateTime& vydCinnOd, quint8 vyber,
                       const COleDateTime& RL, const DatumyDuchodu& duchod);

    // The day figures of one part of a relation month.
    struct DnyCasti
    {
        qint16 vylouc_doby = 0;
        qint16 doby_odecet = 0;
        bool znacka = true;
        qint16 odecist = 0;
        bool cviceni = false;
    };
    // `slozky` is the run's catalogue, null without a period state.
    static DnyCasti SpoctiMesic(const CAoObdobi& mesic, const COleDateTime& od,
                                const COleDateTime& do_, const CBoPomerMes& mes,
                                const CAoPracPomerS& pomer, bool duchodova,
                                const CBoSlozkyStav* slozky);
    // The month's assessment bases of items 3016 and 3019 for the sheet's 32-bit field: the
    // engine keeps them in whole crowns already.
    static qint32 ZakladKoruny(qint64 koruny);

    EldpPomery& GetPomery() { return m_pomery; }

    // Activity parts (kinds 0 and 10), benefit parts (101 to 113) and bases without a period.
    void PridejObdobi(const COleDateTime& zacatek, const COleDateTime& konec,
                      const COleDateTime& vydCinnOd, const CAoPracPomerS& pomer,
                      const CAoEldpObdobi& klic, const CAoEldpRadek& radek, quint8 vyber,
                      const COleDateTime& posledniDen);
    void PridejDavku(const COleDateTime& vydCinnOd, const CAoPracPomerS& pomer,
                     const CAoEldpObdobi& klic, const CAoEldpRadek& radek, quint8 vyber,
                     const COleDateTime& posledniDen);
    void PridejZaklad(const COleDateTime& vydCinnOd, const CAoPracPomerS& pomer, qint32 castka,
                      quint8 vyber, const COleDateTime& posledniDen);
    // The group that the relation continues (it started the day after the group's relation
    // ended, of a compatible kind); records the relation as its follow-up.
    bool NajdiNavaznyPomer(const CAoPracPomerS& pomer, quint8 malyRozsah, quint16& cislo);
    // The sheet type of a group; 0 means no sheet.
    static quint8 UrciTypEldp(quint8 typ, const COleDateTime& konec,
                              const COleDateTime& posledniDen, bool filtrTyp);

    // The insured part [o, u] of a month split at the pension entitlement E and the date P
    // since which a pension is drawn: the part before [S, U] and the part from it [V, W]
    // (empty dates where there is none), whether the month's base belongs to the first part,
    // and whether nothing further of the relation is collected in the month (sheet years up
    // to 2009, where a drawn pension ends the record).
    struct DeleniCasti
    {
        COleDateTime S = InitDatumNull();
        COleDateTime U = InitDatumNull();
        COleDateTime V = InitDatumNull();
        COleDateTime W = InitDatumNull();
        bool zakladPrvni = true;
        bool stop = false;
    };
    static DeleniCasti RozdelCast(const COleDateTime& o, const COleDateTime& u,
                                  const COleDateTime& E, const COleDateTime& P, bool pozdni,
                                  bool duchodEld);

    // The benefit periods of an absence from `s` to `t` after the end of insurance: the
    // period of the absence's benefit class, split at the pension entitlement E or the date P
    // since which a pension is drawn into the class kind and its pension variant. None for an
    // absence that is no sickness, maternity or care benefit.
    struct CastDavky
    {
        quint8 druh = 0;
        COleDateTime od;
        COleDateTime do_;
        bool duchodova = false;
    };
    static std::vector<CastDavky> RozdelDavku(quint16 kod, const COleDateTime& s,
                                              const COleDateTime& t, const COleDateTime& E,
                                              const COleDateTime& P);

    // Writes the person row and the sheet lines of the engine's open employee into the store,
    // whose tables must be open.
    void ZapisListky(CDBSestavyReldp09& uloziste, const CBoMzdyStroj& stroj,
                     const CAoReldp09Prac& osoba, qint32 sprava, const ExistujeVDavce& existuje);

    // The three-character line code.
    static QString FormatKod(const CAoEldpObdobi& klic, const CAoEldpRadek& radek, quint8 druhKod,
                             int cislice, int pismeno, bool oznaceniCSSZ);
    // Calendar days from `od` to `do_` within one year; 0 when either is empty.
    static qint32 PocetDnu(const COleDateTime& od, const COleDateTime& do_);

private:
    CAoEldpPomer& novaSkupina(const CAoPracPomerS& pomer, const COleDateTime& zacatek,
                              const COleDateTime& konec, const COleDateTime& vydCinnOd,
                              quint8 vyber, const COleDateTime& posledniDen, qint32 zaklad);
    // The group under the relation number, else the one the relation continues with the same
    // selection flag; null for none.
    CAoEldpPomer* skupinaPomeru(const CAoPracPomerS& pomer, quint8 malyRozsah, quint8 vyber);

    void naplnOsobu(CBoMzdyStroj& stroj);
    // "CZ" for the Czech Republic, else the state's short name of the user code list.
    QString textStatuEldp(quint16 kod) const;

    Volby m_volby;
    EldpPomery m_pomery;
    // "surname first name (relation n)" of each insured relation left out.
    std::set<QString> m_vynechane;
    CAoReldp09Prac m_osoba;
    qint32 m_pracovnikZnacka = 0;
    quint16 m_rok = 0;
    // The relations chosen in the selection; empty for every relation.
    std::vector<quint16> m_vybranePomery;
    // The date of issue of the sheet a correcting sheet corrects.
    COleDateTime m_oprava = InitDatumNull();
    // The store of the work tables, begun when the source is made and closed with it.
    std::unique_ptr<CDBSestavyReldp09> m_uloziste;
};

// The 2009 record-sheet source under data code 84, asking for its selection through `volby`
// (none: the defaults).
void RegisterZdrojReldp09(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby);
