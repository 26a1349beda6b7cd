#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"

#include <QPoint>
#include <QString>

class CAoSestStrana;
class CDBSestavy;
struct CAoOznamSocp;
struct CAoTiskInfo;

// The employer's notice of start or end of employment for the social security office, form
// "ČSSZ 89 503 0 - I/2009": one page per employee and relation of the notice work table. Kind 81
// prints the whole form with its values on plain paper, kind 90 only the values, at the same
// positions, for the pre-printed form.
class CBoSestOznamSocp : public CBoSestava
{
public:
    static constexpr int kDruhFormular = 81;
    static constexpr int kDruhHodnoty = 90;
    // The form's origin on the drawing area, 0.1 mm.
    static constexpr int kOriginX = 15;
    static constexpr int kOriginY = 40;

    CBoSestOznamSocp(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // Rebuilds the elements of page n (from 1) from its notice row.
    void DrawStrana(CAoSestStrana& strana);

    // The whole form, then the values.
    void DrawFormular(CAoSestStrana& strana, const CAoOznamSocp& o, int x0, int y0);
    // The values alone.
    void DrawHodnoty(CAoSestStrana& strana, const CAoOznamSocp& o, int x0, int y0);

private:
    void Hodnoty(CAoSestStrana& s, const CAoOznamSocp& o, QPoint p);
    void Box(CAoSestStrana& s, QPoint p, int left, int top, int right, const QString& popis,
             bool naStred, int dx = 0, int vyska = 0, int styl = 2);
    void Sekce(CAoSestStrana& s, QPoint p, int top, int bottom, const QString& titul);

    CDBSestavy* m_sestavy;
    int m_vyskaBoxu = 60;
    int m_odsazeniPopisu = 23;
};
