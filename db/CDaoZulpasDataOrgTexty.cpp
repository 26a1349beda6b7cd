// The texts of an organisation that carry the symbols of payments to it.

#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasData.h"

void CDaoZulpasDataFirma::LoadOrgTexty(qint32 firma, qint32 org, QString& text1, QString& text2,
                                       QString& text3)
{
    CAoOrganizace organizace;
    if (org == 0 || LoadOrganizace(firma, org, &organizace) == 0)
        organizace = CAoOrganizace();
    text1 = organizace.ico_kod;
    text2 = organizace.ucetni_kod;
    text3 = organizace.dic;
}
