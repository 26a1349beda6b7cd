/*
 * Narrows the year to the months between a child's birth and the end of its claim and packs them
 * into a mask: born in May with a claim ending that September gives 5 to 9.
 */
#include "payroll/rules/MesiceDitete.h"

#include "common/CAoRodinaS.h"
#include "common/MesicniPriznaky.h"
#include "platform/COleDateTimeInline.h"

qint32 GetMesiceNarokuDitete(const CAoRodinaS& dite, quint16 rok, int hodnota)
{
    int od = 1;
    const COleDateTime& narozeni = dite.datum_narozeni;
    if (narozeni.GetStatus() == COleDateTime::valid) {
        if (narozeni.GetYear() > rok)
            return 0;
        if (narozeni.GetYear() == rok)
            od = narozeni.GetMonth();
    }
    int doMesice = 12;
    const CAoObdobi& konec = dite.sniz_dan;
    // A month outside 1 to 12 means no end.
    if (konec.mesic >= 1 && konec.mesic <= 12) {
        if (konec.rok < rok)
            return 0;
        if (konec.rok == rok)
            doMesice = konec.mesic;
    }
    return SetMesicniPriznaky(0, od, doMesice, hodnota);
}
