#pragma once

#include "payroll/absence/CBoNemDavkyRozh.h"
#include "platform/COleDateTime.h"
#include "reports/CBoSestava.h"
#include "reports/FormDrawing.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The employer's attachment to a claim for a sickness-insurance benefit (report kind 83): for
// every claim its source stored, or for the one claim handed to the report, a front side and a
// back side of the form, in the edition of 2009 or of 2010. Only the keys of a page are kept;
// its claim is read again whenever it is drawn.
class CBoSestZadostNem : public CBoSestava
{
public:
    static constexpr int kDruh = 83;

    // The benefit the claim is for, decided by the absence's calculation method.
    enum class Davka
    {
        Zadna,
        Nemocenske,
        Osetrovne,
        Materska,
        Vyrovnavaci,
    };

    CBoSestZadostNem(int druh, CDBSestavy* sestavy, const CAoSestParam& param);
    // Prints the pages of this claim rather than the work tables' claims.
    CBoSestZadostNem(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                     const CBoNemDavkyRozh& zadost);

    void SetParams(const CAoSestParam& param) override { ParseParams(param); }
    virtual void ParseParams(const CAoSestParam& param);
    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The claim handed to the report (empty on a report run).
    const CBoNemDavkyRozh& GetZadost() const { return m_zadost; }
    bool GetPredni() const { return m_predni; }
    bool GetZadni() const { return m_zadni; }
    // The day the pages are dated with: the moment of drawing unless a day was set.
    void SetDnes(const COleDateTime& dnes) { m_dnes = dnes; }

    static Davka UrcitDavku(quint8 vypocet, quint16 kodNepritomnosti);
    // Whether the form may say that the employee worked on the first day of the event.
    static bool SmiPracoval(quint8 vypocet, const CBoNemDavkyRozh& z);
    // The pension kind as printed: a kind outside the register's items counts as none (818).
    static qint16 DruhDuchodu(qint16 druh);
    // The end of the decisive period as printed: with a single row for a whole year the last
    // day of that year.
    static COleDateTime KonecObdobi(const CBoNemDavkyRozh& z);

    // The passes of the sides; each data pass draws its frame first.
    void DrawPredniRamec2010(CAoSestStrana& s);
    void DrawPredni2010(CAoSestStrana& s, const CBoNemDavkyRozh& z);
    void DrawZadniRamec2010(CAoSestStrana& s);
    void DrawZadni2010(CAoSestStrana& s, const CBoNemDavkyRozh& z);
    void DrawPredniRamec2009(CAoSestStrana& s) const;
    void DrawPredni2009(CAoSestStrana& s, const CBoNemDavkyRozh& z) const;
    void DrawZadniRamec2009(CAoSestStrana& s, int neschopnosti) const;
    void DrawZadni2009(CAoSestStrana& s, const CBoNemDavkyRozh& z) const;

    const SestRect& GetPole(int i) const { return m_pole.at(static_cast<std::size_t>(i)); }

private:
    void pridatStrany(const CAoSestStrana::Klic& klic1, const CAoSestStrana::Klic& klic2);
    void kreslitStranu(CAoSestStrana& s, const CBoNemDavkyRozh& z, bool vydani2010);
    SestRect& pole(int i) { return m_pole.at(static_cast<std::size_t>(i)); }
    // A field of the 2010 edition: its rectangle recorded and its dotted bottom line drawn.
    void pole2010(CAoSestStrana& s, int i, int levy, int pravy, int dolni);

    // The parts of the form both editions share.
    Davka davka(const CBoNemDavkyRozh& z) const;
    quint8 vypocet(quint16 kod) const;
    QString zamestnavatel() const;
    QString icoFirmy() const;
    QString mistoFirmy() const;
    QString variabilniSymbol() const;
    QString textDuchodu(qint16 druh) const;
    // Minutes as hours and minutes, the hours right-aligned in three places ("  4:30").
    QString hodiny(qint32 minuty) const;
    COleDateTime dnes() const;
    // The decisive months as printed (at most 13 rows): the row tops from `prvni` in steps.
    void mesice(CAoSestStrana& s, const CBoNemDavkyRozh& z, int prvni, int krok, int xObdobi,
                int xPrijem, int xDny, int yCelkem) const;

    CDBSestavy* m_sestavy = nullptr;
    bool m_predni = true;
    bool m_zadni = true;
    // The lengths of the layout in 0.1 mm: field heights and line steps.
    const int m_vyskaPole = 60;
    const int m_vyskaPole2 = 45;
    const int m_krok = 35;
    const int m_krok2 = 30;
    CBoNemDavkyRozh m_zadost = CBoNemDavkyRozh();
    // Whether the pages were made from the handed claim (fixed when the pages are built).
    bool m_primo = false;
    std::array<SestRect, 24> m_pole{};
    std::optional<COleDateTime> m_dnes;
};
