#pragma once

#include "common/CAoParamDDX.h"
#include "reports/CAoRadkyVL.h"

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class CBoCasovyStav;
class CBoMesicKontext;

class CAoObdobi;
class CAoSestParam;
class CAoSestStrana;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoPracMes;
class CBoSrazkaS;
struct CAoTiskInfo;

// One row of the fixed pay-slip grid: its row (1 to 26; 0 for the two header records, which
// are not drawn), the kinds of its three cells, the string ids of their labels, the labels and
// the values ("\n" before each column, column 0 empty) and the row kind with its flags.
struct CAoRadekVLFix
{
    quint8 radek = 0;
    std::array<quint8, 3> druhyBunek{};
    std::array<qint32, 3> idPopisu{};
    QString textPopisu;
    QString textHodnot;
    quint8 typ = 0;
};

// The month's figures of one fixed pay slip, collected for one fill and thrown away. Amounts
// are whole crowns unless named in hundredths (`hal`), times minutes, holiday half days.
struct CAoHodnotyVLFix
{
    qint64 opravyMzdy = 0;
    qint64 ostatniMzdy = 0;
    qint64 doplatekNemoc = 0;
    qint64 ostatniNahrady = 0;
    QString textPojistovny;
    qint64 hruba = 0;
    qint64 superHrubaHal = 0;
    qint64 socZamTelHal = 0;
    qint64 zdrZamTelHal = 0;
    qint32 uvazekDny = 0;
    double uvazekHodiny = 0;
    qint64 odpracovanoMinut = 0;
    qint64 socPojisteni = 0;
    qint64 prumerHal = 0;
    qint64 neodpracovanoMinut = 0;
    qint64 zdrPojisteni = 0;
    qint32 nemocMinut = 0;
    qint16 dovNarok = 0;
    qint64 nezdanitelnaCast = 0;
    qint16 dovCerpano = 0;
    qint64 danMesicni = 0;
    qint16 dovZbyva = 0;
    qint64 tarif = 0;
    qint64 opravyDane = 0;
    qint64 osobniPriplatek = 0;
    qint64 cista = 0;
    qint16 dodatNarok = 0;
    qint64 priplatekVedeni = 0;
    qint64 nemoc = 0;
    qint16 dodatCerpano = 0;
    qint64 zvlastniPriplatek = 0;
    qint64 osetrovani = 0;
    qint16 dodatZbyva = 0;
    qint64 zastupne = 0;
    qint64 materska = 0;
    qint64 dalsiPlat = 0;
    qint64 odmeny = 0;
    qint64 cistyPrijem = 0;
    qint64 prescas = 0;
    qint64 zakonneSrazky = 0;
    qint64 soNe = 0;
    qint64 pujcky = 0;
    // Foreign-currency pay: never set, shown as 0.
    qint64 valutaPlat = 0;
    qint64 valutaZvyseni = 0;
    qint64 valutaOpravy = 0;
    qint64 valutaCelkem = 0;
    double valutaRelace = 0;
    qint64 valutaNaUcet = 0;
    qint64 valutaVyplata = 0;
    qint64 priplatekSvatek = 0;
    qint64 pujckyFksp = 0;
    qint64 pohotovost = 0;
    qint64 jineSporeni = 0;
    qint64 dovolena = 0;
    qint64 ostatniSrazky = 0;
    qint64 dovolenaProplacena = 0;
    qint64 stravne = 0;
    QString textValuty = QStringLiteral("   ");
    qint64 odstupne = 0;
    qint64 odbory = 0;
    qint64 dohody = 0;
    qint64 zalohy = 0;
    QString textZpusobuVyplaty;
    qint64 kVyplate = 0;
    qint64 slevaPoplatnik = 0;
    qint64 danPoSlevePoplatnik = 0;
    qint64 danZvyhodneni = 0;
    qint64 slevaDeti = 0;
    qint64 danPoSleveDeti = 0;
    qint64 danovyBonus = 0;
    qint64 nahradaNemoc = 0;
    qint64 opravyNahradyNemoc = 0;
    qint64 nemocenskeDavky = 0;
    qint64 opravyDavek = 0;
};

// The fixed-layout pay slip: a grid of 26 rows with three cells each, every cell a label of
// the period's year and a value, built straight from the engine's open employee and drawn in
// the pay-slip window or on a printed page.
class CAoRadkyVLFix
{
public:
    static constexpr int kPocetRadku = 26;
    // Cell kinds: label and value right-aligned; a rule; label and value behind it; the value
    // alone; the label as a format of the value's first part and its second part right-aligned.
    static constexpr quint8 kBunkaHodnota = 1;
    static constexpr quint8 kBunkaCara = 2;
    static constexpr quint8 kBunkaVedle = 4;
    static constexpr quint8 kBunkaText = 8;
    static constexpr quint8 kBunkaFormat = 16;
    static constexpr quint8 kDruhRadku = 11;
    // The first of the two rows below the frame (half a line under it) of a closed month
    // corrected after its payment: the net wage paid out, then what the corrections changed.
    static constexpr quint8 kRadekOpravy = 28;

    // `param` (may be null, not owned) the report definition; `rezim` 1 in the pay-slip window.
    // Without a run's parameters the period is the month handed over (the window's); the firm
    // and the month's settlement come from its period state in either case.
    CAoRadkyVLFix(const CAoSestParam* param, int rezim, const CBoMesicKontext* mesic = nullptr);
    virtual ~CAoRadkyVLFix() = default;
    CAoRadkyVLFix(const CAoRadkyVLFix&) = default;
    CAoRadkyVLFix& operator=(const CAoRadkyVLFix&) = delete;

    const std::vector<CAoRadekVLFix>& Radky() const { return m_radky; }
    // The n-th record counted from 1, null when there are fewer.
    const CAoRadekVLFix* GetRadek(int n) const;
    // The first record of the row, null without one.
    CAoRadekVLFix* FindRadek(int radek);
    int Rok() const;
    int KonecRadku() const { return m_konecRadku; }
    int Sirka() const { return m_sirka; }
    int Vyska() const { return m_vyska; }
    int PocatekX() const { return m_pocatekX; }
    int PocatekY() const { return m_pocatekY; }
    const QString& TextFirmy() const { return m_textFirmy; }
    void SetTextOrganizace(const QString& text) { m_textOrganizace = text; }
    const QString& TextUzivatele() const { return m_textUzivatele; }
    const QString& TextUtvaru() const { return m_textUtvaru; }
    const QString& TextMesice() const { return m_textMesice; }
    const QString& TextJmena() const { return m_textJmena; }
    const QString& TextCisla() const { return m_textCisla; }
    const QString& TextOrganizace() const { return m_textOrganizace; }

    void PridejRadekPopisy(quint8 radek, quint8 druh, const std::array<quint8, 3>& bunky,
                           const std::array<qint32, 3>& idPopisu, const QString& popisy,
                           quint8 priznaky);
    void PridejRadekText(quint8 radek, quint8 druh, const std::array<quint8, 3>& bunky,
                         const QString& text, quint8 priznaky);
    // A stored pay-slip line gives its text and kind to every record of its row.
    void SetRadekText(const CAoRadekVL& radek);
    // The header texts from a stored row-0 line of kind 1 or 2; other lines change nothing.
    void SetHlavicka(const CAoRadekVL& radek);
    CAoRadkyVL::Info GetRadkyInfo() const;
    void PonechRadky(int a, int b);
    void PridejCast(int p, int q);
    void PridejZpravy(const QString& poznamka, const QString& zprava);

    // Fills the values of the 26 rows for the engine's open employee and the period in use,
    // and appends the two header records.
    void Napln(CBoMzdyStroj& stroj, CBoPracMes* vyberMesice = nullptr);

    // Draws the grid. On screen (`tisk` false) it fills `velikost` from the top left corner;
    // printing, the print information's drawing area gives the place, the page header comes
    // first with `hlavicka`, and nothing is drawn without print information.
    void Draw(const CAoTiskInfo* info, CAoSestStrana* strana, QSize velikost, int lh, bool hlavicka,
              int pocatek, bool tisk);

    // Hundredths with two decimals always in 2008, else only when they are not whole.
    QString FormatCastkaRok(qint64 halere) const;

    // ---- sorting the month's items into the figures ----
    static bool IsVynechanaMetoda(quint8 metoda);
    static bool ZaradOdmenu(const CBoMzdaS& polozka, CAoHodnotyVLFix& h);
    static void ZaradMzdu(const CBoMzdaS& polozka, quint8 metoda, CAoHodnotyVLFix& h);
    static void ZaradNahradu(const CBoMzdaS& polozka, quint8 metoda, CAoHodnotyVLFix& h);
    static void ZaradSrazku(const CBoSrazkaS& polozka, CAoHodnotyVLFix& h);
    static void ZaradJinou(const CBoMzdaS&, CAoHodnotyVLFix&) {}

    // The value builders of the years: 2008 and later, 2006-2007, 2005, before 2005.
    void NaplnHodnoty2008(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi);
    void NaplnHodnoty2006(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi);
    void NaplnHodnoty2005(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi);
    void NaplnHodnoty2004(const CAoHodnotyVLFix& h, const CAoObdobi& obdobi);

private:
    void vytvoritMrizku();
    void nastavHodnoty(int radek, const QString& levy, const QString& stredni,
                       const QString& pravy);
    void kreslitHlavicku(CAoSestStrana& strana, CAoTiskInfo& telo) const;
    int x(int procent) const;
    int w(int procent) const;

    std::vector<CAoRadekVLFix> m_radky;
    int m_sirka = 0;
    int m_vyska = 0;
    int m_pocatekX = 0;
    int m_pocatekY = 0;
    int m_konecRadku = 28;
    int m_rezim = 0;
    // How the firm writes hours and minutes, from the month the slip was filled for.
    CAoParamDDX m_ddx;
    const CBoCasovyStav* m_stav = nullptr;
    int m_rok = 0;
    int m_mesic = 0;
    QString m_textOrganizace;
    QString m_textFirmy;
    QString m_textUzivatele;
    QString m_textUtvaru;
    QString m_textMesice;
    QString m_textJmena;
    QString m_textCisla;
    const CAoSestParam* m_param = nullptr;
};
