#include "forms/PreplatkyDaneSumy.h"

#include "payroll/core/CBoPracMes.h"

PreplatkyDaneSumy SectiPreplatkyDane(const CBoPracMes& mesic)
{
    PreplatkyDaneSumy s;
    for (const CBoMzdaS& p : mesic.m_dane) {
        const qint32 h = p.hodnota;
        switch (p.kod) {
        case 3008: // advance tax
        case 3070: // monthly credit (from the reduction)
        case 3075: // monthly credit for a child
            for (qint32& d : s.dan)
                d += h;
            break;
        case 3010: // advance tax entered as an amount: its parts belong to later families
            s.dan[0] += h - p.pocjed - p.pocdal;
            s.dan[1] += h - p.pocjed - p.pocdal;
            s.dan[2] += h - p.pocjed;
            s.dan[3] += h;
            break;
        case 3013: // annual settlement
            if (p.informace & 0x04) {
                qint32 b = p.pocdal;
                qint32 r = h - p.pocdal;
                // A refund of the employee's own settlement first covers what the month
                // still owes.
                if (p.odkud == 0 && b < 0 && r > 0) {
                    b = b + r <= 0 ? b + r : 0;
                    r = 0;
                }
                s.dan[1] += b;
                s.dan[2] += b + r;
                s.dan[3] += b + r;
            } else {
                s.dan[1] += h;
                s.dan[2] += h;
                s.dan[3] += h;
            }
            break;
        case 3009: // withholding tax at the special rate
        case 3011: // withholding tax entered as an amount
        case 3012: // withholding tax entered as a per cent of an amount
            s.srazkova += h;
            break;
        case 3016: // social insurance
        case 3019: // pension insurance
            s.socialni += h;
            break;
        case 3025: // health insurance
            s.zdravotni += h;
            break;
        case 3076: // monthly tax bonus for a child
            s.dan[3] += h;
            break;
        default:
            break;
        }
    }
    return s;
}
