#pragma once

#include "common/CAoSestParam.h"
#include "db/recordsets/ZsestDanPrijmy.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <utility>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The confirmation of taxable income ("Potvrzení o zdanitelných příjmech", report kinds 14, 22
// and 23: this year, last year and the year before): one statutory form page per employee of
// the rows of its kind, in the order of the employees' names. The fixed form is drawn once as
// a background under each employee's values.
class CBoSestPotvrzZdanPrij : public CBoSestava
{
public:
    CBoSestPotvrzZdanPrij(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void LoadData(qint32 pracovnik);
    // The background of the form of the tax year of the record loaded last; the form changes
    // below 2005, 2006, 2008, 2009 and 2010.
    void BuildPozadi();
    // The forms by tax year: the fixed texts, lines and frames, and one record's values.
    void BuildPozadi2010();
    void FillData2010(qint32 pracovnik, CAoDanPrijmyData data);
    void BuildPozadi2009();
    void FillData2009(qint32 pracovnik, CAoDanPrijmyData data);
    void BuildPozadi2008();
    void FillData2008(qint32 pracovnik, CAoDanPrijmyData data);
    void BuildPozadi2007Texts();
    void BuildPozadi2007Lines();
    void BuildPozadi2007Frames();
    void FillData2007(qint32 pracovnik, CAoDanPrijmyData data);
    void BuildPozadi2005Texts();
    void BuildPozadi2005Lines();
    void BuildPozadi2005Frames();
    void FillData2005(qint32 pracovnik, CAoDanPrijmyData data);
    void BuildPozadi2004Texts();
    void BuildPozadi2004Lines();
    void BuildPozadi2004Frames();
    void FillData2004(qint32 pracovnik, CAoDanPrijmyData data);

    const CAoSestStrana& GetPozadi() const { return m_pozadi; }
    const CAoSestStrana& GetDataStrana() const { return m_data; }
    const std::vector<qint32>& GetPracovnici() const { return m_pracovnici; }
    // The tax year of a record's year text: its leading digits, 0 without.
    static int GetRok(const QString& obdobi);

private:
    // Where the footnote mark after the `poradi`-th gap of a caption stands: the caption drawn
    // in `font` from x (centred on x with `naStred`), its gaps the runs of two or more blanks
    // the form leaves for the marks. Without a device to measure on, `vychozi`.
    int xOdkazu(int x, bool naStred, quint16 font, const QString& text, int poradi,
                int vychozi) const;
    // The font of a caption drawn from x (centred on x with `naStred`) whose gaps hold footnote
    // marks at the form's points (the gap's order, the mark's point): `font`, or where this
    // device's font moves the gaps off the marks, its narrow face or smaller where that holds
    // them (FontProZnacky).
    quint16 pismoProZnacky(quint16 font, int x, bool naStred, const QString& text,
                           std::initializer_list<std::pair<int, int>> znacky) const;
    // The left and right edge of a word of a caption drawn in `font` from x, where this
    // device's font puts it, so that a stroke strikes the word it means; without a device to
    // measure on, `vychozi`.
    std::pair<int, int> xSlova(int x, quint16 font, const QString& text, const QString& slovo,
                               std::pair<int, int> vychozi) const;
    // The lines of a label one under the other from (39 mm, y), `krok` apart, in the form's
    // 8 points or, where this device's font makes one of them wider than `misto`, narrow.
    void radkyDoMista(CAoSestStrana& s, int y, int krok, std::initializer_list<const char*> radky,
                      int misto) const;
    // The stroke of the settlement row whose caption `pzp::kNebyloBylo` is drawn in 8 points from
    // x: "N" strikes "bylo", "B" "nebylo", from y1 down to y2, where this device's font puts the
    // word (without a device at the form's places `bylo` and `nebylo`); anything else nothing.
    void preskrtnoutZuctovani(CAoSestStrana& s, const QString& priznak, int x, int y1, int y2,
                              std::pair<int, int> bylo, std::pair<int, int> nebylo) const;
    // The strokes over "podepsal" or "nepodepsal" of the declaration's caption drawn in `font`
    // from x, from the form's own places of the words.
    // The form's font for captions that the form gives `misto` of room, its narrow face where
    // this device's font makes them wider (a caption's footnote marks left out).
    quint16 pismoDoMista(quint16 font, const QStringList& popisky, int misto) const;
    // The font of the declaration's caption of the cell forms, drawn from 31 mm: it ends before
    // "- na zdaňovací období" at 94 mm.
    quint16 pismoProhlaseni() const;
    // The same for the form of 2006 and 2007, drawn from 30 mm: it ends before "- na zdaňovací
    // období" at 91.5 mm, its marks stand at 72 mm and 88.5 mm.
    quint16 pismoProhlaseni2007() const;
    std::pair<int, int> xPodepsal(int x, quint16 font, std::pair<int, int> vychozi) const;
    std::pair<int, int> xNepodepsal(int x, quint16 font, std::pair<int, int> vychozi) const;
    // The values of the record loaded last, in the form of its tax year.
    void FillData(qint32 pracovnik);
    // The taxpayer's cell of the forms of 2009 and 2010.
    void BuildPoplatnik2009();

    CDBSestavy* m_sestavy;
    CAoSestStrana m_pozadi;
    CAoSestStrana m_data;
    std::vector<qint32> m_pracovnici;
    CAoDanPrijmyData m_zaznam;
    int m_zobrazena = -1;
    QString m_datum;
};

// Registers the printed tax documents of the employees with the report factory.
void RegisterSestavyDanovychDokladu(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
