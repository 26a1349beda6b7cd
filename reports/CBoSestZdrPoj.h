#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <vector>

class CDBSestavy;
class CDaoZulpasDataFirma;
struct CAoTiskInfo;
struct CAoZdravRadek;
class CAoOrganizace;

// The insurer as the health-insurer reports name it in their page titles: its id, code, short
// name and seat joined by "-", each missing one as "KOD", "ZKR" or "MISTO".
QString FormatTitulekZP(CDaoZulpasDataFirma& data, qint32 firma, qint32 pojistovna);

// The monthly health-insurance reports of the older layout, from the rows the health-insurance
// overview source wrote: kind 3 the list of the employees insured with each insurer, 44 to a
// page, with the insurer's totals at the foot of its last page; each page's title is its
// insurer; kind 4 the employer's overview of premium payment to each insurer, two general forms
// to a page, the machine-read forms of the insurers "211" and "209" on pages of their own.
class CBoSestZdrPoj : public CBoSestava
{
public:
    static constexpr int kDruhSeznam = 3;
    static constexpr int kDruhPrehled = 4;
    static constexpr int kRadkuStrany = 44;

    CBoSestZdrPoj(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The letter of a category of persons for whom the state pays the premium; empty for an
    // unknown code.
    static QString FormatKodStatu(int kod);

    const std::vector<qint32>& GetPojistovny() const { return m_pojistovny; }
    // The payer number of the overview: the variable symbol in eight characters and the
    // two-digit suffix, which is the establishment code unless the symbol is longer.
    struct CisloPlatce
    {
        QString cislo;
        int pripona = 0;
    };
    static CisloPlatce RozdelCisloPlatce(const QString& varSymbol, int kodZarizeni);

    // Building blocks of the insurers' full-page forms, each relative to the form's origin: a
    // section with its shaded title bar, a box with its caption 2.4 mm above it (at the left
    // or centred), a stamp box with its caption inside at the foot.
    static void AddOddil(CAoSestStrana& s, QPoint o, int x, int y, int w, int h, int titulek);
    static void AddPolicko(CAoSestStrana& s, QPoint o, int x, int y, int w, int titulek, int h,
                           int font);
    static void AddPolickoStred(CAoSestStrana& s, QPoint o, int x, int y, int w, int titulek, int h,
                                int font);
    static void AddRazitko(CAoSestStrana& s, QPoint o, int x, int y, int w, int h, int titulek);

    // The frame, headings and legend drawn under every page of the list.
    const CAoSestStrana& GetSablona() const { return m_sablona; }

private:
    void BuildSablona();
    int BuildSeznam();
    void DrawRadek(CAoSestStrana& s, int y, const CAoZdravRadek& r) const;
    int BuildPrehledy();

    // What one insurer's overview prints.
    struct Prehled
    {
        QString kod;
        QString zkratka;
        QString adresat;
        CisloPlatce platce;
        qint32 pocet = 0;
        qint32 zaklady = 0;
        qint32 pojistne = 0;
    };
    Prehled NactiPrehled(qint32 pojistovna, const CAoOrganizace& org) const;
    QString DatumPrehledu(bool sTeckami) const;
    void DrawPrehled(CAoSestStrana& s, const Prehled& p, QPoint o) const;
    void DrawFormular(CAoSestStrana& s, const Prehled& p, QPoint o) const;
    // The texts and picture of the insurer "211" or "209" over the common form.
    void DrawFormularZPMV(CAoSestStrana& s, QPoint o) const;
    void DrawFormularZPS(CAoSestStrana& s, QPoint o) const;
    struct TextyPojistovny;
    void DrawFormularPojistovny(CAoSestStrana& s, const TextyPojistovny& t, QPoint o) const;

    CDBSestavy* m_sestavy;
    CAoSestStrana m_sablona;
    std::vector<qint32> m_pojistovny;
};
