#pragma once

#include "payroll/absence/CBoNemDavkyRozh.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <array>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The employer's confirmation for the payment of the compensatory allowance in pregnancy and
// maternity (report kind 101, the social-security office's form): one page per object its
// source stored, or one page from a claim record handed to the report.
class CBoSestPotVpTehMat : public CBoSestava
{
public:
    CBoSestPotVpTehMat(int druh, CDBSestavy* sestavy, const CAoSestParam& param);
    // Prints the one page of the record rather than the work tables' objects.
    CBoSestPotVpTehMat(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                       const CBoNemDavkyRozh& zaznam);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void DrawFormular(CAoSestStrana& s) const;
    void DrawData(CAoSestStrana& s, const CBoNemDavkyRozh& d) const;

    // The person and the telephone of the signature area: the report's contact, where a free
    // text that is not empty replaces its part (one of blanks empties it).
    void FormatKontaktVpt(QString& jmeno, QString& telefon) const;
    // The variable symbol of the firm's social-security office: its account code, else the
    // variable symbol of the firm's bank connection for it; empty without an office.
    QString GetVariabilniSymbol() const;

private:
    bool jeZaznam() const;

    CDBSestavy* m_sestavy = nullptr;
    CBoNemDavkyRozh m_zaznam = CBoNemDavkyRozh();
    std::array<QString, 6> m_texty;
};
