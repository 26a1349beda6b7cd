/*
 * Loads one user's row through the row mapper and, once the row is found, narrows what the
 * data-access object may show to that user. The first function fills a plain value structure; the
 * second builds on it, putting those values into the period state and recording the login rights.
 * Both return 1 on success and 0 when no row matches, and in that case they stop before setting
 * any filter, state or rights.
 */
#include "payroll/core/UzivatelNacteni.h"

#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

int NacistUzivatele(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                    CBoUzivatelHodnoty& hodnoty)
{
    CDaoUzivatel rs(&data.GetDatabase());
    bool nalezen = false;
    CDaoRowMapper(data).Load(
        rs, CDaoRowValues().Long(kFirma, firma).Long(QStringLiteral("[uuzivatel_id]"), uzivatel),
        {}, [&] {
            // The mapper calls this for each row it delivers, so the flag makes the first row win
            // and also tells the code below whether there was one.
            if (nalezen)
                return;
            nalezen = true;
            hodnoty.uuzivatel_id = rs.m_uuzivatel_id;
            hodnoty.uzivjmeno = rs.m_uzivjmeno;
            hodnoty.uzivfunkce = rs.m_uzivfunkce;
            hodnoty.uzivfunkce_omez = rs.m_uzivfunkce_omez;
            hodnoty.uzivfunkce_edit = rs.m_uzivfunkce_edit;
            hodnoty.uzivfuncfg_omez = rs.m_uzivfuncfg_omez;
            hodnoty.uzivfuncfg_edit = rs.m_uzivfuncfg_edit;
            hodnoty.uziv_param_info = rs.m_uziv_param_info;
            hodnoty.sestavy_id = rs.m_sestavy_id;
            hodnoty.jazyk = rs.m_jazyk;
            hodnoty.uplne_jmeno = rs.m_uplne_jmeno;
            hodnoty.prijmeni = rs.m_prijmeni;
            hodnoty.pjmeno = rs.m_pjmeno;
            hodnoty.telefon = rs.m_telefon;
            hodnoty.tel_linka = rs.m_tel_linka;
            hodnoty.uzivemail = rs.m_uzivemail;
            hodnoty.uzivcertp = rs.m_uzivcertp;
            hodnoty.uzivsidlo = rs.m_uzivsidlo;
            hodnoty.poznamka = rs.m_poznamka;
        });
    if (!nalezen)
        return 0;
    // The filter is built from the loaded values, so it must come after the check; without a row
    // they would still be the caller's old contents.
    data.SetOmezeniUtvar(hodnoty.uzivfunkce, hodnoty.uuzivatel_id);
    return 1;
}

int NacistPrihlasenehoUzivatele(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                                CBoCasovyStav& stav)
{
    CBoUzivatelHodnoty hodnoty;
    if (NacistUzivatele(data, firma, uzivatel, hodnoty) == 0)
        return 0;
    // The state is written after a successful load, so a failed login leaves its previous user in
    // place.
    stav.GetUzivatel().SetUzivatel(hodnoty);
    stav.GetUzivatel().LoadJazyk();
    data.SetPrihlasenaPrava(hodnoty.uuzivatel_id, hodnoty.uzivfunkce);
    return 1;
}
