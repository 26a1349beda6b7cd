#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CAoObdobi;
class CBoMesicKontext;
class CBoMzdaS;
class CAoPracPomerS;
class CAoSestParam;
class CBoMzdyStroj;
class CBoPomerMes;
class CBoPracMes;
class CBoSlozkyStav;
class CBoCasovyStav;
class CAoSestStrana;
struct CAoTiskInfo;
struct CAoHlavickaListku;

namespace platform {
class StringTables;
}

// One line of a pay slip: its row on the slip (from 1; the two body halves share rows), its
// kind in the low 6 bits of `typ` with the flags 0x40 (body) and 0x80 (footer) above, and the
// column texts, each followed by "\n".
struct CAoRadekVL
{
    quint8 radek = 0;
    quint8 typ = 0;
    QString text;
};

// The pay slip of one employee and month as an ordered list of lines, and its drawing in
// 0.1 mm onto a page: header lines across the width, the relation blocks on the left half,
// the month summary on the right half and the payout footer below both.
class CAoRadkyVL
{
public:
    static constexpr quint8 kTeloPriznak = 0x40;
    static constexpr quint8 kPaticePriznak = 0x80;

    // The rows the drawing needs to know: the largest row of all lines, the row after which
    // lines move down to the bottom of a printed slip, and the largest row of the body.
    struct Info
    {
        int posledni = 0;
        int natazeni = 99;
        int posledniPul = 0;
    };

    // `param` holds the report options in its list parameters and must outlive the slip;
    // `rezim` 1 for a slip built from the payroll engine, 0 for one read from stored lines.
    CAoRadkyVL(const CAoSestParam& param, int rezim, quint8 jazyk = 1,
               const platform::StringTables* jazykModul = nullptr);
    // The language a slip speaks for the user logged in to `stav` and its texts: English (2)
    // and German (3) have tables of their own, every other value (and no period state) the
    // program's texts (1, no tables).
    static std::pair<quint8, const platform::StringTables*>
    JazykUzivatele(const CBoCasovyStav* stav);
    virtual ~CAoRadkyVL() = default;
    CAoRadkyVL(const CAoRadkyVL&) = default;
    CAoRadkyVL& operator=(const CAoRadkyVL&) = delete;

    const std::vector<CAoRadekVL>& Radky() const { return m_radky; }
    int Rezim() const { return m_rezim; }
    int RadekAktualni() const { return m_radekAktualni; }
    void SetRadekAktualni(int radek) { m_radekAktualni = radek; }
    void VyprazdniRadky() { m_radky.clear(); }
    const QString& TextFirmy() const { return m_textFirmy; }
    void SetTextFirmy(const QString& text) { m_textFirmy = text; }
    int RezimTitulu() const { return m_rezimTitulu; }
    int StrCinZakPolozky() const { return m_strCinZakPolozky; }
    int StrCinZakPolozkyAlt() const { return m_strCinZakPolozkyAlt; }
    // Report option n: the n-th "\n"-part of the list parameters as a number, 0 when missing.
    int Volba(int n) const;
    // The string-table text of the slip's language.
    QString Text(int id) const;

    // Appends a line on the current row without moving the row counter. Inline, its text
    // moved in: a slip read back from the store is filled a line at a time by it.
    void VlozRadek(quint8 druh, QString text, quint8 priznaky)
    {
        m_radky.emplace_back(static_cast<quint8>(m_radekAktualni & 0xFF),
                             static_cast<quint8>(druh + priznaky), std::move(text));
    }
    // Appends a line on the current row and moves to the next row.
    void PridejRadek(quint8 druh, const QString& text, quint8 priznaky);
    // A left-half information line (kind 4): a value that reads as zero leaves its column
    // empty, and a zero second value leaves that column out.
    void PridejInfoRadek(const QString& popis1, const QString& hodnota1, const QString& popis2,
                         const QString& hodnota2);
    // Whether a value text reads as zero on the slip.
    static bool IsNulovaHodnota(const QString& hodnota);

    // Replaces the lines by the pay slip of the engine's open employee for the month of the
    // engine's month context (the period in use), the names from that context's catalogue;
    // `vyberMesice` chooses the employee month as the engine's month look-ups take it.
    void Napln(CBoMzdyStroj& stroj, CBoPracMes* vyberMesice = nullptr);
    // The month context whose month the correction and overpayment months are read against;
    // Napln sets the engine's.
    void SetKontext(const CBoMesicKontext* kontext) { m_kontext = kontext; }
    // A left-half item line (kind 5); an item of an earlier month shows the month it corrects
    // ("Opr:") or, for an absence record continued from it, the month it belongs to ("Měs:"),
    // and without a units text the item's units.
    void PridejPolozku(const QString& nazev, const QString& sazba, const QString& jednotky,
                       const QString& castka, int odkud, const CBoMzdaS* polozka = nullptr,
                       quint8 metoda = 0, bool zaznamNepritomnosti = false);
    // A right-half pair (kind 8), zero values left out as on the information lines.
    void PridejSouhrnRadek(const QString& popis1, const QString& hodnota1, const QString& popis2,
                           const QString& hodnota2);
    // A right-half item (kind 9); an item of an earlier month shows "Oprava" or "Přeplatek"
    // and the month instead of the second and third texts.
    void PridejSouhrnPolozku(const QString& nazev, const QString& castka, const QString& treti,
                             const QString& druhy, quint8 priznaky, int odkud, bool preplatek);
    // Methods whose item lines may name a cost object in the rate column.
    static bool IsMetodaStrCinZak(quint8 metoda);
    // The methods of amounts in a foreign currency: monthly and plain currency items, hourly
    // currency supplements (154 to 157) and the currency results 152 and 153.
    static bool IsMetodaValuty(quint8 metoda);
    // The monthly methods whose rate the slip shows scaled by the relation's working time.
    static bool IsMetodaMesicni(quint8 metoda);
    // Whether an item of this method with a zero amount is still shown (without an amount).
    static bool TisknoutNulovou(quint8 metoda, int odkud);
    // "month/yy" and "month/yyyy" of a corrected month: of the previous year when the month
    // is not before the period's month.
    QString FormatMesicOpravy(int mesic) const;
    QString FormatMesicPreplatku(int mesic) const;
    // Hundredths with two decimals always in 2008, else only when they are not zero.
    QString FormatCastka2008(qint32 halere) const;
    void SetTextOrganizace(const QString& text) { m_textOrganizace = text; }

    int GetPrvniRadek() const;
    Info GetRadkyInfo() const;
    // Keeps rows a to b (and the header rows 1 to 3) and numbers the rows again from 1.
    void PonechRadky(int a, int b);
    // Adds "část p/q" as a further column of every employee line.
    void PridejCast(int p, int q);
    // Appends a note and a message below the last row.
    void PridejZpravy(const QString& poznamka, const QString& zprava);
    // The title text of a title line (kind 1) by the title mode.
    static QString FormatTitulniRadek(const QString& radek, int rezimTitulu);

    // Draws the slip onto the page. `velikost` is the drawing size when not printing; when
    // printing, the print information's drawing area gives the place and size, and a print
    // without it draws nothing. `pocatek` is the start row of the slip on a printed page.
    void Draw(const CAoTiskInfo* info, CAoSestStrana* strana, QSize velikost, int lh, bool hlavicka,
              int pocatek, bool tisk);
    void DrawRadek(CAoSestStrana& strana, const CAoRadekVL& radek, int posun, int lh, int korekce);

    int Sirka() const { return m_sirka; }
    int Vyska() const { return m_vyska; }
    int PocatekX() const { return m_pocatekX; }
    int PocatekY() const { return m_pocatekY; }
    int KonecRadku() const { return m_konecRadku; }
    void SetKonecRadku(int radek) { m_konecRadku = radek; }

private:
    CAoObdobi obdobi() const;
    // The texts of the page header of a slip printed on its own.
    CAoHlavickaListku hlavickaStrany() const;
    void NaplnPomer(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer, CBoPomerMes& mes);
    // The relation block's information lines after the relation line: fund and salary,
    // worked time and average earnings, overtime, the holiday entitlement (option 23), time
    // not worked and holiday taken, sickness and the holiday left.
    void naplnInfoPomeru(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer, CBoPomerMes& mes,
                         quint8 rezim);
    // The cost object (cost centre, activity or job order, by option 19 or else 26) the item
    // is booked to: its own, or for options 4 to 6 and 14 to 16, when its own is not known,
    // the relation's of item 6000 in the standard employee month, else the month's of 6101;
    // 0 for none.
    qint32 GetStrCinZakPolozky(const CBoMzdaS& p, const CAoPracPomerS& pomer,
                               const CBoPracMes* standardni) const;
    // The rate column's cost-object text of choice `volba`: the name (1 to 6) or the
    // accounting code (11 to 16) of the item's cost object; empty without one.
    QString textNakladu(int volba, qint32 id) const;
    // "class - grade label" and the grade of the relation month, as the tariff tables name
    // them; empty for a class they do not know.
    QString textTarifu(const CBoPomerMes& mes) const;
    // The absence records and absence items of the relation's month.
    void naplnNepritomnosti(CBoPomerMes& mes, const CBoSlozkyStav& katalog);
    // The code of a currency (number 2 on) and, in `kurz`, " (code=rate Kč)" with the month's
    // exchange rate.
    QString textValuty(qint32 valuta, QString& kurz) const;
    void naplnValutu(const CBoMzdaS& p, quint8 metoda, QString& nazev, QString& sazba,
                     QString& castka) const;
    void NaplnSouhrn(CBoMzdyStroj& stroj, CBoPracMes& mesic);
    // The employee's premiums of the code (3016, 3019, 3025) per relation shown on the slip,
    // with their base and, when there are more relations, the relation's description cut to
    // the column's width (report options 5, 8 and 10).
    void PridejPojistnePomeru(CBoMzdyStroj& stroj, const CBoPracMes& mesic, quint16 kod);
    // The child reliefs of the code (3036, 3065), one line for each month they belong to.
    void pridejSlevyNaDeti(const CBoPracMes& mesic, quint16 kod);
    void NaplnVyplatu(CBoMzdyStroj& stroj, CBoPracMes& mesic);
    int x(int procent) const;
    int w(int procent) const;
    void vyberCastku(CAoSestStrana& strana, const QString& castka) const;
    void kreslitMnozstvi(CAoSestStrana& strana, int y, const QString& jednotky,
                         const QString& sazba, int q, int qr, int a, bool sRovnitkem) const;

    std::vector<CAoRadekVL> m_radky;
    int m_sirka = 0;
    int m_vyska = 0;
    int m_pocatekX = 0;
    int m_pocatekY = 0;
    int m_posunRadku = 0;
    int m_konecRadku = 0;
    quint8 m_jazyk = 1;
    const platform::StringTables* m_jazykModul = nullptr;
    const CBoMesicKontext* m_kontext = nullptr;
    int m_radekAktualni = 0;
    int m_strCinZakPolozky = 0;
    int m_strCinZakPolozkyAlt = 0;
    int m_rezimTitulu = 0;
    int m_rezim = 0;
    QString m_textOrganizace;
    QString m_textFirmy;
    const CAoSestParam& m_param;
};
