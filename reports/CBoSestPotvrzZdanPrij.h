#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"
#include "reports/stores/CAoDanPrijmyData.h"

#include <QString>
#include <QtGlobal>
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
    // The first tax year whose form is laid out; the rows of earlier years give no pages.
    static constexpr int kPrvniRokFormulare = 2010;

    CBoSestPotvrzZdanPrij(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void LoadData(qint32 pracovnik);
    // The form of 2010 and later: its fixed texts, lines and frames, and one record's values.
    void BuildPozadi2010();
    void FillData2010(qint32 pracovnik, CAoDanPrijmyData data);

    const CAoSestStrana& GetPozadi() const { return m_pozadi; }
    const CAoSestStrana& GetDataStrana() const { return m_data; }
    const std::vector<qint32>& GetPracovnici() const { return m_pracovnici; }
    // The tax year of a record's year text: its leading digits, 0 without.
    static int GetRok(const QString& obdobi);

private:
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
