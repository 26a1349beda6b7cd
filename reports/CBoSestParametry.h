#pragma once

#include "common/CAoSestParam.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <map>
#include <set>
#include <vector>

class CBoCasovyStav;
class CBoValutyStav;
class CDaoZulpasData;
class CItemSink;

// The parameters of one report definition as its parameter sheet edits them: the values the
// sheet starts from, the members of its pages, the pages that belong to the report and what
// the sheet hands back (sort code, print-flag word, print shift, group name, information word,
// the two parameter texts). Shows no window; the sheet's pages read and write the members.
// The caller stores the results with Ulozit after the sheet was confirmed.
class CBoSestParametry
{
public:
    // The user's rights bits the sheet asks for.
    static constexpr quint8 kPravoZamestnanci = 0x02;
    static constexpr quint8 kPravoSestavy = 0x04;

    // The members of the common page (page 1).
    struct Stranka1
    {
        int autoMesicni = 0;
        int autoRocni = 0;
        int autoDan = 0;
        QString trideni;
        int trideniIndex = -1; // the chosen entry of the sort list, -1 none
        int varianta = 0;      // report 9's variant, index 0-3
        int smerX = 0;         // 1 to the left
        int posunX = 0;        // millimetres
        int smerY = 0;         // 1 upwards
        int posunY = 0;
        int konverze = 0; // text export conversion 0-3
        int bezHlavicky = 0;
        int bezLoga = 0;
        int velkaPismena = 0;
        int oou = 0; // personal-data notice: 0 none, 1 first page, 2 all pages
    };
    // The members of the user report's summary page (page 13).
    struct Stranka13
    {
        int sumarniStranka = 0;
        int jenSumarniStranka = 0;
        int jenSumarniRadky = 0;
        int hodnotySkupin = 0;
    };
    // The payout list's page (page 2): four print-flag bits and four lines of the list text.
    struct Stranka2
    {
        int bezCastek = 0;   // 0x0100
        int bezJmen = 0;     // 0x0200
        int bezVycetky = 0;  // 0x0400
        int dvojRadky = 0;   // 0x0800
        qint32 bankovka = 0; // line 0: the highest banknote of the denomination count
        qint32 hotove = 1;   // line 1: pay-out method cash in person
        qint32 adresa = 0;   // line 2: to the address
        qint32 banka = 0;    // line 3: to the bank account
    };
    // The payment orders' page (page 6).
    struct Stranka6
    {
        QString splatnost;    // line 0: the due date's replacement text
        int pocet = 0;        // line 1: orders per form
        int formular = 0;     // line 2: the form
        qint32 maxCastka = 0; // line 3: the highest amount of a collective order
    };
    // The deductions overview's export layout (page 11): rows, characters, the left column's
    // width and the widths of the parts of both columns, in per cent.
    struct Stranka11
    {
        std::array<quint32, 9> hodnoty{};
    };
    // The payment medium's files (page 14).
    struct Stranka14
    {
        int omezitPlatby = 0;
        int ciselnaRada = 0;
        quint16 maxPlateb = 0;
        int podrobne = 0;
        quint16 maxPolozek = 0;
    };
    // The pay slip's text export (page 3): lines 0-10 its numbers, line 11 the sort index.
    struct Stranka3
    {
        std::array<qint32, 11> cisla{};
        int trideni = 0;
    };
    // The texts on the pay slip (page 4): lines 17-26 and the message to employees.
    struct Stranka4
    {
        QString zpracovani;         // line 17
        int misto = 0;              // line 18: index of the pay point's text
        int sloupecMezd = 0;        // line 19: item data
        std::array<int, 6> volby{}; // lines 20-25
        int sloupecDohod = 0;       // line 26: item data
        QString zprava;             // the text parameter, at most 510 characters
    };
    // The placement of printed pay slips (page 5): lines 12-16 and 27.
    struct Stranka5
    {
        int jedenNaStranku = 0;
        int obalka = 0;
        std::array<int, 4> abcd{}; // lines 13-16
        int prekroceni = 0;        // line 27
    };
    // The pension record sheet's pages: page 21's six boxes (lines 0-5) and page 32's shift of
    // the cross area (lines 6-9).
    struct Stranka21
    {
        std::array<int, 6> volby{};
        int smerX = 0;
        int posunX = 0;
        int smerY = 0;
        int posunY = 0;
    };
    // The benefit applications' pages (22 and 31: confirmations per page, line 0), the issue
    // date (24, line 1) and the changes' threshold (25, line 0).
    struct StrankyDavek
    {
        int pocet22 = 2;
        int pocet31 = 1;
        QString datum;
        qint32 prah = 0;
    };
    // The recapitulation (page 9): list lines 0-9.
    struct Stranka9
    {
        int delka = 0;
        int sirka = 0;
        int textovy = 0;
        int sloupcu = 0;
        qint32 rozpocet = -1; // the budget unit, item data of its list
        int podrobneSP = 0;
        int puvodni = 1;
        int tarif = 1;
        int mezisoucet = 0;
        int podrobnePomery = 0;
    };
    // The funding sources of a budget report (page 28): list lines 0-4.
    struct Stranka28
    {
        std::array<qint32, 5> zdroje{};
    };
    // The accounting units' page (page 35): the unit types of rows 1-4, text lines 0-3.
    struct Stranka35
    {
        std::array<quint16, 4> typy{};
    };
    // The corrections' accounting units (page 36): the funding source, cost centre, activity
    // and job order ids (text lines 0-3) and whether the distribution of costs and of levies
    // is suppressed (lines 4 and 5); page 35's types follow on lines 6-9.
    struct Stranka36
    {
        std::array<qint32, 4> jednotky{};
        int bezNakladu = 0;
        int bezOdvodu = 0;
    };
    // The insurance statements' page (page 10): text parameter lines 0-1, list line 0.
    struct Stranka10
    {
        int denVyplaty = 0;
        int prazdneFormulare = 0;
        QString splatnost;
    };
    // The employer's confirmation (page 29): twelve items to print (list lines 0-11, stored
    // inverted), the free text (text parameter line 0) and what the report kind shows of it:
    // the pages, the sickness, the identity and the education items.
    struct Stranka29
    {
        std::array<int, 12> tisk{};
        QString jinaSdeleni;
        std::array<bool, 4> viditelne{true, true, true, true};
    };
    // The clerk who handles the agenda (page 38): six text lines of the text parameter.
    struct Stranka38
    {
        std::array<QString, 6> texty;
    };
    // The employer's tax settlement (pages 26 and 27): the full page writes list lines 0-49,
    // the short one lines 0-37 with only the first two and the last two changes of the tax
    // liability, the paid-out total and the thirteen rows; each page reads its own layout.
    struct Stranka26
    {
        // "( + )"/"( - )" income, relief §35ba, relief §35c, withholding to advance tax and
        // advance to withholding tax: checks 6334-6341.
        std::array<int, 8> zmeny{};
        int misto = 0; // index of the workplace place's source
        int obec = 0;  // index of the workplace municipality's source
        int bezSloupcu = 0;
        int vyplataCelkem = 0;
        std::array<QString, 13> castky; // what replaces the paid amount of rows 1-13
        std::array<QString, 13> datumy; // what replaces the payment date of rows 1-13
        std::array<QString, 12> mesice; // the employee counts of months 1-12
    };
    // The reasons of the end of employment on the employer's confirmation for the labour
    // office (page 37): three variants of each of five rows, user code list items (kind 6),
    // list lines 0-14.
    struct Stranka37
    {
        std::array<quint16, 15> duvody{};
    };
    // What the pages of a report made from a document template share (pages 30 and 34): the
    // report's name and group name (shown; read back only by the insert of a new definition,
    // which shows the group name too), the template and the output folder (list lines 0, 1).
    struct StrankaDokumentu
    {
        QString nazev;
        QString trideni;
        bool skrytTrideni = false;
        QString sablona;
        QString slozka;
    };
    // A word-processor report (page 30): also the four parts of the employee form it is
    // offered from (text lines 0-3: personal data, relation, personnel data, pay slip).
    struct Stranka30 : StrankaDokumentu
    {
        std::array<bool, 4> pristupne{};
    };
    // A user report exported into a spreadsheet template (page 34): also the worksheet (list
    // line 2).
    struct Stranka34 : StrankaDokumentu
    {
        QString list;
    };
    // The room of the list parameter text in a stored definition.
    static constexpr int kMistoLstParam = 255;
    // The payroll sheet's page (page 7).
    struct Stranka7
    {
        int poznamka = 1;
        int osobni = 1;
        int svisla = 0;
        int suda = 0;
    };

    // `prava` is the logged-in user's rights byte, `viewId` the report screen that opens the
    // sheet. The access page of a list type 4 definition needs the report lock (400): the sheet
    // takes it when no other user holds it, and keeps it until it is destroyed.
    // The firm's data, the firm and the logged-in user the sheet works for, handed by the
    // report screen; without data the lists offer only their fixed items.
    struct Kontext
    {
        CDaoZulpasData* data = nullptr;
        qint32 firma = 0;
        qint32 uzivatel = 0;
        // The firm's countries, for the recapitulation by country.
        const CBoValutyStav* valuty = nullptr;
        // The program directory ("/" at its end), under which the pickers of the template
        // and output folders start.
        QString program;
        // The period state whose report lock the sheet holds while it is open.
        CBoCasovyStav* stav = nullptr;
    };
    CBoSestParametry(quint16 kodLst, const CAoSestParam& definice, quint8 prava, int viewId,
                     const Kontext& kontext);
    CBoSestParametry(quint16 kodLst, const CAoSestParam& definice, quint8 prava, int viewId);
    // Whether another user of the firm holds the report lock.
    static bool IsZamekJineho(const Kontext& kontext);
    // The report ids of the firm's definitions, of every user.
    static std::set<quint16> KodySestav(const Kontext& kontext);
    ~CBoSestParametry();
    CBoSestParametry(const CBoSestParametry&) = delete;
    CBoSestParametry& operator=(const CBoSestParametry&) = delete;

    quint16 GetKod() const { return m_kod; }
    const CAoSestParam& GetDefinice() const { return m_definice; }
    int GetView() const { return m_view; }
    quint8 GetPrava() const { return m_prava; }
    const Kontext& GetKontext() const { return m_kontext; }

    // The page numbers of the sheet in their order; page 1 first, each page once.
    const std::vector<int>& GetStranky() const { return m_stranky; }
    bool MaStranku(int stranka) const;
    // The pages with a window of their own; the others keep what they read.
    bool JeStrankaOkna(int stranka) const;
    // The pages of a definition by the rules of the sheet; `pristup` whether the access page
    // of a list type 4 definition may be shown.
    static std::vector<int> Slozeni(quint16 kodLst, quint8 typLst, quint16 kodData, quint8 tridit,
                                    quint8 prava, bool pristup);

    // ---- the common page's lists and what it shows ----
    // The string ids of the sort list (a single entry disabled when the report has none).
    static std::vector<int> SeznamTrideni(quint16 kodLst);
    static bool MaSeznamTrideni(quint16 kodLst);
    bool IsVarianta() const { return m_kod == 9; }
    bool IsTextExport() const { return m_textExport; }
    bool IsLogo() const;
    // The group name and the notice options may be changed only with rights bit 0x04.
    bool IsSpravaSestav() const { return (m_prava & kPravoSestavy) != 0; }

    Stranka1& GetStranka1() { return m_s1; }
    Stranka2& GetStranka2() { return m_s2; }
    Stranka6& GetStranka6() { return m_s6; }
    Stranka7& GetStranka7() { return m_s7; }
    Stranka11& GetStranka11() { return m_s11; }
    Stranka3& GetStranka3() { return m_s3; }
    Stranka21& GetStranka21() { return m_s21; }
    Stranka10& GetStranka10() { return m_s10; }
    Stranka38& GetStranka38() { return m_s38; }
    Stranka29& GetStranka29() { return m_s29; }
    Stranka9& GetStranka9() { return m_s9; }
    Stranka35& GetStranka35() { return m_s35; }
    Stranka36& GetStranka36() { return m_s36; }
    // Page 36's list `i` (0 funding sources, 1 cost centres, 2 activities, 3 job orders): the
    // firm's units valid in the period in use.
    void NaplnitKorekce(int i, CItemSink& seznam) const;
    Stranka28& GetStranka28() { return m_s28; }
    Stranka26& GetStranka26() { return m_s26; }
    Stranka37& GetStranka37() { return m_s37; }
    // Page 37's lists: the firm's items of user code list kind 6 that are not cancelled.
    void NaplnitDuvody(CItemSink& seznam) const;
    // Page 33's "only employees settled in the month of creation", 0 or 1.
    int& GetStranka33() { return m_s33; }
    // The tax settlement's lines read from a text and written in the layout of the full page
    // (`kratka` false, 50 lines) or of the short one (38 lines).
    static Stranka26 CistStranku26(QStringView text, bool kratka);
    static QString ZapsatStranku26(const Stranka26& s, bool kratka);
    // Page 28's lists: "<Nezadáno>" (0), and the firm's funding sources for data code 49.
    void NaplnitZdroje(CItemSink& seznam) const;
    // Page 9's lines 0-3 read from a text (its own and the built-in layout 6022).
    static void CistRozvrzeni9(QStringView text, Stranka9& s);
    // Whether page 9 offers a budget unit, and its list: "<Nezadáno>" (0), then the units of
    // the kind the report's data code names, valid in the period in use.
    bool IsRozpocet() const;
    void NaplnitRozpocet(CItemSink& seznam) const;
    StrankyDavek& GetStrankyDavek() { return m_davky; }
    Stranka30& GetStranka30() { return m_s30; }
    Stranka34& GetStranka34() { return m_s34; }
    // Page 30's members from the two parameter texts, and the texts it writes.
    static void CistStranku30(QStringView lst, QStringView txt, Stranka30& s);
    static QString ZapsatStranku30Lst(const Stranka30& s);
    static QString ZapsatStranku30Txt(const Stranka30& s);
    Stranka4& GetStranka4() { return m_s4; }
    Stranka5& GetStranka5() { return m_s5; }
    // The pay slip pages' lines read from a text (their own and the built-in layout 6020).
    static Stranka3 CistStranku3(QStringView text);
    static void CistStranku5(QStringView text, Stranka5& s);
    // Page 3's width checks: 0, or the id of the message that refuses them.
    static int KontrolaHlavicky(const Stranka3& s);
    static int KontrolaSloupcu(const Stranka3& s);
    Stranka14& GetStranka14() { return m_s14; }
    // Page 11's check of the column widths: 0, or the id of the message that refuses them.
    static int KontrolaSirek(const Stranka11& s);
    // Page 11's lines read from a text (its own and the built-in layout).
    static Stranka11 CistStranku11(QStringView text);
    int& GetOrientace() { return m_orientace; }
    Stranka13& GetStranka13() { return m_s13; }
    int& GetCelkem() { return m_celkem; }
    int& GetCrystal() { return m_crystal; }

    // ---- the access page (page 20) ----
    // The other users of the firm with and without the report; the logged-in user is in
    // neither. Loaded once, when the page is first shown.
    void NacistUzivatele(CDaoZulpasData& data);
    std::map<qint32, QString>& GetMaji() { return m_maji; }
    std::map<qint32, QString>& GetNemaji() { return m_nemaji; }
    // The users given and taken the report on the access page.
    void SetPristup(std::vector<qint32> pridani, std::vector<qint32> odebrani);
    bool IsZamceno() const { return m_zamceno; }

    // ---- results ----
    quint8 GetTridit() const;
    qint32 GetTisknout() const;
    qint32 GetPgMargins() const;
    QString GetTrideni() const { return m_s1.trideni; }
    QString GetLstParam() const;
    QString GetTxtParam() const;
    quint16 GetOouVolba() const { return quint16(m_s1.oou); }
    quint16 UpdateInformace();
    bool IsZmeneno() const;

    // Stores the results for the definition of the user's list, as the report screen does
    // after the sheet was confirmed; the report lock of the access page is checked again.
    // False with the message id in `zprava` when something was refused or the database failed
    // (what was stored before stays).
    bool Ulozit(CDaoZulpasData& data, CAoSestParamMap& seznam, int& zprava);

    // Stores the new word-processor definition entered on page 30: its id is its data code,
    // the logged-in user and the users who manage reports get it, the user's row takes the
    // two parameter texts. False when the database refused it; nothing is left stored then.
    bool VlozitWord(CDaoZulpasData& data) const;

    // Takes the report lock for the access page; released again by Odemknout.
    void Zamknout();
    void Odemknout();

private:
    void nastavitStranky();
    void nacistTexty();
    static quint16 oouZInformace(quint16 informace);

    quint16 m_kod;
    CAoSestParam m_definice;
    quint8 m_prava;
    Kontext m_kontext;
    int m_view;
    bool m_textExport = false;
    bool m_zamceno = false;
    std::vector<int> m_stranky;
    Stranka1 m_s1;
    Stranka2 m_s2;
    Stranka6 m_s6;
    Stranka7 m_s7;
    Stranka11 m_s11;
    Stranka3 m_s3;
    Stranka21 m_s21;
    Stranka10 m_s10;
    Stranka38 m_s38;
    Stranka29 m_s29;
    Stranka9 m_s9;
    Stranka35 m_s35;
    Stranka36 m_s36;
    Stranka28 m_s28;
    Stranka26 m_s26;
    Stranka37 m_s37;
    int m_s33 = 0;
    StrankyDavek m_davky;
    Stranka30 m_s30;
    Stranka34 m_s34;
    Stranka4 m_s4;
    Stranka5 m_s5;
    Stranka14 m_s14;
    Stranka13 m_s13;
    int m_orientace = 0;
    int m_celkem = 0;
    int m_crystal = 0;
    std::map<qint32, QString> m_maji;
    std::map<qint32, QString> m_nemaji;
    bool m_uzivateleNacteni = false;
    std::vector<qint32> m_pridani;
    std::vector<qint32> m_odebrani;
};
