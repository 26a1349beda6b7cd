#pragma once

#include "common/UserPrompt.h"
#include "platform/COleDateTime.h"
#include "reports/CBoSestava.h"
#include "reports/DpzvUctyUradu.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class CAoSestStrana;
class CAoSestavyPrint;
struct SestRect;

// The base of the tax office's printed forms of the employer's annual settlements: the form
// area of 202 x 288 mm (lying 288 x 202) placed on the paper, the signing person read from the
// definition's signing-person text, and the closing block of declaration, representative,
// signing person, date, signature and stamp.
class CBoSestDpzVd2 : public CBoSestava
{
public:
    static constexpr int kSirkaNaVysku = 2020;
    static constexpr int kVyskaNaVysku = 2880;

    CBoSestDpzVd2(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    // Runs ParseParams.
    void SetParams(const CAoSestParam& param) override { ParseParams(param); }
    // The six lines of the signing-person text: full name, surname, first name, telephone,
    // extension and function; a missing line is empty.
    virtual void ParseParams(const CAoSestParam& param);
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    // The declaration (of a main form or of an attachment), the representative's fields, the
    // signing person's and the date's combs, the signature frame and the stamp, in and around
    // the rectangle.
    void DrawPodpis(CAoSestStrana& page, const SestRect& r, bool priloha) const;
    // The same block under a declaration of its own, its first line dy above the rectangle.
    void DrawPodpisProhlaseni(CAoSestStrana& page, const SestRect& r, const QString& prohlaseni,
                              int dy, int krok) const;
    // The signing person with function and today's date into the block drawn for `r`.
    void FillPodpis(CAoSestStrana& page, const SestRect& r) const;

    // The logged-in clerk's name, telephone with its extension and e-mail, one character per
    // box, into the contact boxes at x 60 whose tops are given (the telephone's 45 mm wide).
    void FillKontakt(CAoSestStrana& page, int jmeno, int telefon, int email) const;

    // The clock of the printed dates (the system's by default).
    void SetHodiny(std::function<COleDateTime()> hodiny) { m_hodiny = std::move(hodiny); }
    // Where the clerk is told what a form could not hold or what a parameter text refused;
    // every message is also kept.
    void SetHlaseni(ShowMessage hlaseni) { m_hlaseni = std::move(hlaseni); }
    const QStringList& GetUpozorneni() const { return m_upozorneni; }

    // The date as eight digits, day, month and year; empty for an empty or invalid date.
    static QString FormatDatum8(const COleDateTime& datum);
    // A tax number with "CZ" in front unless it begins with "CZ" (capitals: "cz…" gets it too).
    static QString FormatDic(const QString& dic);

    // The tax offices that receive a tax payment code, ascending: the firm's payee (its tax
    // office without one), then every department's own payee.
    std::vector<qint32> PrijemciDane(quint16 kod) const;
    // A tax office's account split into prefix (`predcisli` where it has none), number and
    // bank code; empty texts without a connection.
    using UcetUradu = DpzvUcetUradu;
    UcetUradu GetUcetUradu(qint32 urad, const QString& predcisli) const;

    // Where a form writes the tax office and the payer: its tax number, the settled period,
    // a natural person's surname, first names and title, a legal person's name and place,
    // and the address.
    struct UmisteniPlatce
    {
        std::array<int, 4> urad, dic, od, po, prijmeni, jmeno, titul, nazev, misto, adresa;
    };
    // The tax office's place and the payer of the period state's organisation, one character
    // per box ("CZ" before the tax number), from the current master data.
    void DrawPlatce(CAoSestStrana& page, qint32 urad, const UmisteniPlatce& u) const;
    // Only the tax office's place, the payer's tax number and the settled period of those.
    void DrawUradObdobi(CAoSestStrana& page, qint32 urad, const UmisteniPlatce& u) const;
    // Only the payer's tax number and the settled period.
    void DrawDicObdobi(CAoSestStrana& page, const UmisteniPlatce& u) const;
    // Only the settled period: the first day of the report's first month and the last day of
    // its last month, eight digits one per box.
    void DrawObdobi(CAoSestStrana& page, const std::array<int, 4>& od,
                    const std::array<int, 4>& po) const;

    int m_bPortrait = 1;

protected:
    // Places the form rectangle on the page as every sheet of these forms is placed: from the
    // print shift, centred only when the printable area is narrower than the form.
    QPoint UmisteniFormulare(const CAoTiskInfo& info, const CAoSestStrana& strana) const;
    // The stored page of the print job's current page; null outside the report.
    CAoSestStrana* TiskStrana(const CAoTiskInfo& info);
    // Prints the current page placed on the form: `formular` draws the static form of the
    // stored page's kind onto temporary pages and prints them at the origin first, and returns
    // false for a kind that prints nothing; then the stored page.
    template <class Formular> void TisknoutSFormularem(CAoTiskInfo& info, Formular formular)
    {
        const CAoSestStrana* strana = TiskStrana(info);
        if (!strana || !m_print)
            return;
        SetPageOrigin(0, 0);
        const QPoint o = UmisteniFormulare(info, *strana);
        if (formular(*strana, o))
            strana->Print(o, *m_print);
    }
    // Prints a page of the four-sheet main forms: sheet 1's static form and its data read at
    // print time, sheets 2 to 4 their static forms, each under the stored page; with `podpis`
    // the closing block of sheet 4 gets the day of printing.
    template <class Formular>
    void TisknoutCtyriListy(const Formular& f, CAoTiskInfo& info, const SestRect* podpis)
    {
        TisknoutSFormularem(info, [&](const CAoSestStrana& strana, QPoint o) {
            CAoSestStrana formular;
            CAoSestStrana data;
            switch (strana.m_varianta) {
            case 1:
                f.DrawList1(formular);
                f.DrawList1Data(data, strana.m_cislo);
                break;
            case 2:
                f.DrawList2(formular);
                break;
            case 3:
                f.DrawList3(formular);
                break;
            case 4:
                f.DrawList4(formular);
                if (podpis)
                    FillPodpis(data, *podpis);
                break;
            default:
                return false;
            }
            formular.Print(o, *m_print);
            data.Print(o, *m_print);
            return true;
        });
    }
    // Adds a sheet of the kind for a tax office and settlement group and returns it.
    CAoSestStrana& PridatList(qint32 urad, quint8 skupina, int druh,
                              const std::array<int, 3>& klic2 = {0, 0, 0});
    void Upozornit(const QString& text);
    // Starts building the pages afresh: no pages, and the refused replacements of the
    // parameter text told to the clerk; whether there are settlement tables to read.
    bool ZacitStavbu(const QStringList& odmitnute);
    COleDateTime Dnes() const { return m_hodiny ? m_hodiny() : GetNow(); }

    CDBSestavy* m_sestavy;

private:
    std::function<COleDateTime()> m_hodiny;
    ShowMessage m_hlaseni;
    QStringList m_upozorneni;
};

// A comb field of the forms: a rounded box of pen 2 with ticks 1.5 mm high every 5 mm, its
// caption above in 8 points (none for an empty text).
void DpzvHreben(CAoSestStrana& page, const SestRect& r, const QString& popis);
// A date comb of the forms: a rounded box 400 x 60 at (l, t) with ticks every 5 mm, alternately
// 1.5 and 3 mm high, and its label right-aligned 2 mm left of it in `font` (none when empty).
void DpzvDatumHreben(CAoSestStrana& page, int l, int t, const QString& popis, int font);
// Lines centred on x, the first at y and each next `krok` lower, none cut to a width.
void DpzvRadkyNaStred(CAoSestStrana& page, int x, const QString& text, int font, int y, int krok);
// The same, each line in `font` or, where the device's font makes it wider than `sirka`, in the
// narrow face (a point smaller at a time where even that is too wide).
void DpzvRadkyNaStred(CAoSestStrana& page, CAoSestavyPrint* print, int x, const QString& text,
                      int font, int y, int krok, int sirka);
// The messages of the forms in the string table, and their text.
constexpr int kDpzvTextNahrada = 39110;
constexpr int kDpzvTextPreplatky = 39111;
constexpr int kDpzvTextUctyZalohove = 39112;
constexpr int kDpzvTextUctySrazkove = 39113;
QString DpzvText(int id);
// A replacement of the settlement parameter text's line `radek` (from 0): none for an empty
// line; a text that is not a whole number is refused with a message naming its line.
std::optional<qint64> DpzvNahrada(const QString& text, int radek, QStringList& odmitnute);
// A text one character per 5 mm box, centred, in 10 points; the rest beyond the boxes is cut.
void DpzvDoBoxu(CAoSestStrana& page, const SestRect& r, const QString& text, int font = 10);
// A value right-aligned `odsazeni` before the cell's right edge, centred in the cell.
void DpzvVpravo(CAoSestStrana& s, int l, int t, int r, int b, const QString& text,
                int odsazeni = 30);
