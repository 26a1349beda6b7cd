#pragma once

#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The income documents for state social support and assistance in material need: one document
// per employee from the rows of the report's code, up to three (monthly: two) a page.
class CBoSestPotvDavSSP : public CBoSestava
{
public:
    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    int GetDokladuNaStranu() const { return m_naStranu; }
    // One document with its top-left corner at (x0, y0).
    virtual void DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const = 0;

protected:
    CBoSestPotvDavSSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param, bool mesicni);

    // The title, the employer, the personal box and the legend of the codes.
    void DrawHlava(CAoSestStrana& s, int x0, int y0, const char* titul, const char* podtitul,
                   const CAoPotvDavSSPRadek& r,
                   const std::vector<std::pair<const char*, const char*>>& kody) const;
    // "Zúčtování provedl:", "Telefon:" and "Datum:" at y.
    void DrawPaticka(CAoSestStrana& s, int x0, int y) const;
    quint16 kod() const { return Param().kod_data; }

    CDBSestavy* m_sestavy = nullptr;

private:
    int m_naStranu = 1;
};

// The yearly document (report kind 87): "Doklad o výši ročního příjmu".
class CBoSestPotvDavSSPRoky : public CBoSestPotvDavSSP
{
public:
    CBoSestPotvDavSSPRoky(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestPotvDavSSP(druh, sestavy, param, false)
    {
    }
    void DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const override;
};

// The quarterly document (report kind 86): "Doklad o výši čtvrtletního příjmu".
class CBoSestPotvDavSSPCtvrt : public CBoSestPotvDavSSP
{
public:
    CBoSestPotvDavSSPCtvrt(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestPotvDavSSP(druh, sestavy, param, false)
    {
    }
    void DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const override;
};

// The monthly document (report kind 85): "Doklad o výši měsíčních příjmů", a block per month.
class CBoSestPotvDavSSPMes : public CBoSestPotvDavSSP
{
public:
    CBoSestPotvDavSSPMes(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestPotvDavSSP(druh, sestavy, param, true)
    {
    }
    void DrawDoklad(CAoSestStrana& s, int x0, int y0, qint32 pracovnik) const override;
};
