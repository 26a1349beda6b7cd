/*
 * Binds the 57 columns of one insurance line on behalf of a recordset that inherits
 * CDaoReldp09Radek. That recordset's DoFieldExchange binds its own leading columns first and then
 * passes the same fx object on, so the line's columns follow directly. CDaoPracRELDP09DataPoj does
 * so after seven columns of its own, which gives its field count of 64.
 */
#include "db/recordsets/Reldp09Radek.h"

#include "db/CDaoFieldExchange.h"

void CDaoReldp09Radek::VymenitRadekReldp09(CDaoFieldExchange& fx, int sirkaKodu)
{
    // The callers keep their field count as a literal, so a call added or removed in this method
    // must also be reflected in m_nFields of the recordsets that use it.
    fx.Long("stranka", m_stranka);
    fx.Long("radek", m_radek);
    // The one width left to the caller; CDaoPracRELDP09DataPoj passes 255.
    fx.Text("kod", m_kod, sirkaKodu);
    fx.Bool("maly_rozsah", m_maly_rozsah);
    fx.Date("cinn_od", m_cinn_od);
    fx.Date("cinn_do", m_cinn_do);
    fx.Short("dny", m_dny);
    fx.Date("vyd_cinn_od", m_vyd_cinn_od);
    fx.Bool("s1", m_s1);
    fx.Bool("s2", m_s2);
    fx.Bool("s3", m_s3);
    fx.Bool("s4", m_s4);
    fx.Bool("s5", m_s5);
    fx.Bool("s6", m_s6);
    fx.Bool("s7", m_s7);
    fx.Bool("s8", m_s8);
    fx.Bool("s9", m_s9);
    fx.Bool("s10", m_s10);
    fx.Bool("s11", m_s11);
    fx.Bool("s12", m_s12);
    // A column in its own right: nothing here derives it from s1 to s12 or checks that they agree.
    fx.Bool("s1_12", m_s1_12);
    // From here on each month takes three calls, Short, Long and Short. After the 21 calls above,
    // month n starts at call 22 + 3 * (n - 1): month 1 takes calls 22 to 24 and month 12 takes 55
    // to 57.
    fx.Short("vylouc_doby1", m_vylouc_doby1);
    fx.Long("vymer_zaklad1", m_vymer_zaklad1);
    fx.Short("doby_odecet1", m_doby_odecet1);
    fx.Short("vylouc_doby2", m_vylouc_doby2);
    fx.Long("vymer_zaklad2", m_vymer_zaklad2);
    fx.Short("doby_odecet2", m_doby_odecet2);
    fx.Short("vylouc_doby3", m_vylouc_doby3);
    fx.Long("vymer_zaklad3", m_vymer_zaklad3);
    fx.Short("doby_odecet3", m_doby_odecet3);
    fx.Short("vylouc_doby4", m_vylouc_doby4);
    fx.Long("vymer_zaklad4", m_vymer_zaklad4);
    fx.Short("doby_odecet4", m_doby_odecet4);
    fx.Short("vylouc_doby5", m_vylouc_doby5);
    fx.Long("vymer_zaklad5", m_vymer_zaklad5);
    fx.Short("doby_odecet5", m_doby_odecet5);
    fx.Short("vylouc_doby6", m_vylouc_doby6);
    fx.Long("vymer_zaklad6", m_vymer_zaklad6);
    fx.Short("doby_odecet6", m_doby_odecet6);
    fx.Short("vylouc_doby7", m_vylouc_doby7);
    fx.Long("vymer_zaklad7", m_vymer_zaklad7);
    fx.Short("doby_odecet7", m_doby_odecet7);
    fx.Short("vylouc_doby8", m_vylouc_doby8);
    fx.Long("vymer_zaklad8", m_vymer_zaklad8);
    fx.Short("doby_odecet8", m_doby_odecet8);
    fx.Short("vylouc_doby9", m_vylouc_doby9);
    fx.Long("vymer_zaklad9", m_vymer_zaklad9);
    fx.Short("doby_odecet9", m_doby_odecet9);
    fx.Short("vylouc_doby10", m_vylouc_doby10);
    fx.Long("vymer_zaklad10", m_vymer_zaklad10);
    fx.Short("doby_odecet10", m_doby_odecet10);
    fx.Short("vylouc_doby11", m_vylouc_doby11);
    fx.Long("vymer_zaklad11", m_vymer_zaklad11);
    fx.Short("doby_odecet11", m_doby_odecet11);
    fx.Short("vylouc_doby12", m_vylouc_doby12);
    fx.Long("vymer_zaklad12", m_vymer_zaklad12);
    fx.Short("doby_odecet12", m_doby_odecet12);
}
