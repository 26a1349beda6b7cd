#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"
#include "reports/FormDrawing.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class CAoSestStrana;
struct CAoTiskInfo;

// The employer's monthly overview of the amount of premiums for the social security office
// (report kinds 80 and 92): one page per office. Kind 80 prints the whole form with its values
// on plain paper, kind 92 only the values, at the same positions, for the pre-printed form.
// The edition follows the report's own period.
class CBoSestPrehlSocp : public CBoSestava
{
public:
    static constexpr int kDruhFormular = 80;
    static constexpr int kDruhHodnoty = 92;

    enum class Vydani
    {
        I2009,
        III2009,
        I2010,
    };

    // The premiums of one office as the form prints them, in whole crowns.
    struct Castky
    {
        qint64 zakladNemDuch = 0; // B1
        qint64 zakladDuch = 0;    // B2
        qint64 pojistneNemDuch = 0;
        qint64 pojistneDuch = 0;
        qint64 pojistneCelkem = 0;
        qint64 nahradyMzdy = 0;
        qint64 polovinaNahrad = 0;
        qint64 kUhrade = 0;
        // Edition III/2009: the discounts, the premium less them, the benefits paid and what
        // is left to pay after them and the half of the wage compensation.
        qint64 sleva = 0;
        qint64 mimoradnaSleva = 0;
        qint64 poSlevach = 0;
        qint64 davky = 0;
        qint64 kUhradePoDavkach = 0;
    };
    // What the amounts are computed from: the sums of the office's relation rows.
    struct Soucty
    {
        qint64 zakladNemDuch = 0;
        qint64 zakladDuch = 0;
        qint64 nemDuchZam = 0;
        qint64 nemDuchOrg = 0;
        qint64 duchZam = 0;
        qint64 duchOrg = 0;
        qint64 opravaSlevy = 0;    // hundredths
        qint64 opravaMimSlevy = 0; // hundredths
        qint64 nahradyMzdy = 0;
        qint64 sleva = 0;          // hundredths, as stored (negative)
        qint64 mimoradnaSleva = 0; // hundredths, as stored (negative)
        qint64 nemocKc = 0;
        qint64 osetrovaniKc = 0;
        qint64 materstviKc = 0;
        qint64 vyrovnaniKc = 0;
    };

    CBoSestPrehlSocp(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // Rebuilds the page's elements from the work table and the master data.
    void FillStrana(CAoSestStrana& strana);

    // The edition of a report period: I/2010 from 2010, III/2009 for August to December 2009,
    // I/2009 before.
    static Vydani GetVydani(const CAoObdobi& obdobi);
    // The rows 1 to 5 of the form from the sums at the rates of the period's year.
    static Castky SpocitatCastky(const Soucty& soucty, const CAoObdobi& obdobi);
    // The sums of the office's relation rows (of one employee when `pracovnik` is not 0), with
    // the premium and benefit sums as the store gives them in `pojistne`.
    static Soucty NacistSoucty(CDBSestavy& sestavy, quint16 kodData, qint32 sprava,
                               qint32 pracovnik, PrehlSocpPojistne& pojistne);

    const std::vector<qint32>& GetSpravy() const { return m_spravy; }
    const QString& GetDatumVyplneni() const { return m_datumVyplneni; }
    bool IsVsechnySpravy() const { return m_vsechnySpravy; }
    // The rectangle of a value box as the last form layout stored it.
    const SestRect& GetRect(int slot) const { return m_rect.at(static_cast<std::size_t>(slot)); }

private:
    void DrawFormular(CAoSestStrana& strana, QPoint origin);
    void DrawHodnoty(CAoSestStrana& strana, QPoint origin);
    void DrawFormular2010(CAoSestStrana& strana, QPoint origin);
    void DrawHodnoty2010(CAoSestStrana& strana);
    void DrawFormular2009III(CAoSestStrana& strana, QPoint origin);
    void DrawHodnoty2009III(CAoSestStrana& strana);
    void DrawFormular2009I(CAoSestStrana& strana, QPoint origin);
    void DrawHodnoty2009I(CAoSestStrana& strana, QPoint origin);
    struct Udaje;
    // What the values layouts print of the page's office, the employer and the sums.
    Udaje NacistUdaje(const CAoSestStrana& strana);
    // The period, office and employer values (slots 0 to 11), alike in both editions.
    void DrawHodnotyHlavicky(CAoSestStrana& strana, const Udaje& u);
    // A box of the form whose rectangle the values layout reads.
    void Pole(CAoSestStrana& s, QPoint o, int slot, int left, int right, int bottom, int kind,
              const QString& popis, int font);
    void RadekKc(CAoSestStrana& s, QPoint o, int slot, int left, int right, int bottom,
                 const QString& cislo, const QString& text, const QString& popis, int font);
    // Parts both editions share: the employer's fields in its three rows, rows 1 to 3 of the
    // premium, the half of the wage compensation and the bank account.
    void DrawFormularZamestnavatel(CAoSestStrana& s, QPoint o, const std::array<int, 3>& radky);
    void DrawFormularPojistne(CAoSestStrana& s, QPoint o, const QString& prispevek,
                              const std::array<int, 3>& radky);
    void DrawFormularPolovina(CAoSestStrana& s, QPoint o, int dole, int font);
    void DrawFormularUcet(CAoSestStrana& s, QPoint o, int dole, const QString& podminka);
    void Radek(CAoSestStrana& s, QPoint o, int slot, int left, int right, int bottom,
               const QString& cislo, const QString& text, const QString& popis, int font);
    qint32 pracovnikFiltr() const;

    CDBSestavy* m_sestavy;
    std::array<SestRect, 37> m_rect{};
    int m_vyskaBoxu = 60;
    int m_odsazeniPopisu = 23;
    QString m_datumVyplneni;
    bool m_vsechnySpravy = false;
    std::vector<qint32> m_spravy;
};
