#pragma once

#include "reports/CBoExport.h"
#include "db/recordsets/CAoPlatbaRadek.h"
#include "reports/stores/CAoPlatbaSkupina.h"

#include <QString>
#include <map>
#include <vector>

// The payments of the deductions report as a paged print image ("PRSRAZKY.TXT" or a printer
// port): a group per payment method and code with a line per payment and its total, a
// recapitulation of the codes of each method, and pages of the length the report's
// parameters give.
class CBoExportSrazka : public CBoExport
{
public:
    CBoExportSrazka(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    static QString GetZpusobText(quint8 zpusob);
    // 2 for advances and deductions (codes 4xxx and 5xxx), else 1.
    static int GetTridaKodu(qint32 kod);

    // The page: lines, width, and the widths of the left part and of its and the right
    // part's columns.
    int m_delka = 65;
    int m_sirka = 100;
    int m_levy = 0;
    int m_sloupce[8] = {};

private:
    // One entry of the page plan.
    struct Polozka
    {
        enum Druh
        {
            Hlavicka,
            Polozky,
            Soucet,
            RekapHlavicka,
            RekapRadek,
            RekapSoucet,
            Stranka
        };
        explicit Polozka(Druh d, qint32 zacatek = 0, qint32 konec = 0, QString t = {}, qint32 k = 0,
                         qint32 n = 0, QString c = {})
            : druh(d), od(zacatek), po(konec), text(std::move(t)), kod(k), pocet(n),
              castka(std::move(c))
        {
        }

        Druh druh;
        qint32 od = 0;
        qint32 po = 0;
        QString text;
        qint32 kod = 0;
        qint32 pocet = 0;
        QString castka;
    };

    void BuildPlan();
    void AddRekapZpusobu(quint8 zpusob, int& u);
    void AddStranka(int& u, int novy);
    void WritePolozkaPlanu(const Polozka& polozka);
    void WriteZahlaviSloupcu(qint32 pozice);
    void WritePolozka(const CAoPlatbaRadek& platba);
    QString FindPlatbaKod(qint32 kod) const;
    QString KodText(qint32 kod) const;
    QString Pole(const QString& popis, const QString& hodnota, int sirka);

    std::vector<CAoPlatbaSkupina> m_skupiny;
    std::vector<Polozka> m_plan;
    std::map<qint32, CAoPlatbaRadek> m_platby;
    QString m_plnaCara;
    QString m_pulCara;
};
