/*
 * Formats account numbers for display and expands account masks into the synthetic and analytic
 * parts of a posting. FormatSyntetika and FormatAnalytika each join two pieces: the placeholders
 * of the mask text, filled from CAoUcetMaska, and an extension picked by formatRozsireni. The
 * extension depends on GetRezimTextu, which leads to one of the bytes ucet_inf1 to ucet_inf3. In
 * that byte the low three bits choose the analytic extension, bits 4 to 6 the synthetic one, and
 * 0x80 is a separate flag read by IsInfPriznak.
 */
#include "common/CAoUcet.h"

#include "common/TextUtils.h"

CAoUcet::CAoUcet(qint32 cislo, quint16 ucet_infow, const QString& ucet_skup,
                 const QString& ucet_synt, const QString& ucet_anal, const QString& text1,
                 const QString& text2, const QString& text3, const QString& text4,
                 const QString& text0, quint16 ucet_infor, quint8 ucet_inf1, quint8 ucet_inf2,
                 quint8 ucet_inf3, const QString& ucet_syn1, const QString& ucet_syn2,
                 const QString& ucet_syn3, const QString& ucet_ana1, const QString& ucet_ana2,
                 const QString& ucet_ana3)
{
    Set(cislo, ucet_infow, ucet_skup, ucet_synt, ucet_anal, text1, text2, text3, text4, text0,
        ucet_infor, ucet_inf1, ucet_inf2, ucet_inf3, ucet_syn1, ucet_syn2, ucet_syn3, ucet_ana1,
        ucet_ana2, ucet_ana3);
}

CAoUcet CAoUcet::FromRadek(const QString& ucet_skup, const QString& ucet_synt,
                           const QString& ucet_anal, const QString& ucet_text, quint16 ucet_infow,
                           quint16 ucet_infor, quint8 ucet_inf1, quint8 ucet_inf2, quint8 ucet_inf3,
                           const QString& ucet_syn1, const QString& ucet_syn2,
                           const QString& ucet_syn3, const QString& ucet_ana1,
                           const QString& ucet_ana2, const QString& ucet_ana3)
{
    // ucet_text packs six values separated by line breaks: parts 0 to 4 are text0 to text4, and
    // part 5 is the number cislo. Note that text0 comes first in the packed text but last among
    // the texts in the constructor call.
    const auto cast = [&ucet_text](int index) { return GetSubString(ucet_text, index, u'\n'); };
    return CAoUcet(GetSubStringLong(ucet_text, 5, u'\n', 0), ucet_infow, ucet_skup, ucet_synt,
                   ucet_anal, cast(1), cast(2), cast(3), cast(4), cast(0), ucet_infor, ucet_inf1,
                   ucet_inf2, ucet_inf3, ucet_syn1, ucet_syn2, ucet_syn3, ucet_ana1, ucet_ana2,
                   ucet_ana3);
}

void CAoUcet::Set(qint32 cislo, quint16 ucet_infow, const QString& ucet_skup,
                  const QString& ucet_synt, const QString& ucet_anal, const QString& text1,
                  const QString& text2, const QString& text3, const QString& text4,
                  const QString& text0, quint16 ucet_infor, quint8 ucet_inf1, quint8 ucet_inf2,
                  quint8 ucet_inf3, const QString& ucet_syn1, const QString& ucet_syn2,
                  const QString& ucet_syn3, const QString& ucet_ana1, const QString& ucet_ana2,
                  const QString& ucet_ana3)
{
    this->cislo = cislo;
    this->ucet_infow = ucet_infow;
    this->ucet_skup = ucet_skup;
    this->ucet_synt = ucet_synt;
    this->ucet_anal = ucet_anal;
    this->text1 = text1;
    this->text2 = text2;
    this->text3 = text3;
    this->text4 = text4;
    this->text0 = text0;
    this->ucet_infor = ucet_infor;
    this->ucet_inf1 = ucet_inf1;
    this->ucet_inf2 = ucet_inf2;
    this->ucet_inf3 = ucet_inf3;
    this->ucet_syn1 = ucet_syn1;
    this->ucet_syn2 = ucet_syn2;
    this->ucet_syn3 = ucet_syn3;
    this->ucet_ana1 = ucet_ana1;
    this->ucet_ana2 = ucet_ana2;
    this->ucet_ana3 = ucet_ana3;
}

QString CAoUcet::FormatUcet() const
{
    // Group 5, synthetic 21 and analytic 100 give "5-21 / 100". An empty group or analytic part
    // drops its separator as well.
    QString text = ucet_skup.isEmpty() ? ucet_synt : ucet_skup + u'-' + ucet_synt;
    if (!ucet_anal.isEmpty())
        text += QStringLiteral(" / ") + ucet_anal;
    return text;
}

QString CAoUcet::FormatUcetNazev() const
{
    QString text = FormatUcet();
    if (!text0.isEmpty())
        text += QStringLiteral("   [ ") + text0 + QStringLiteral(" ] ");
    return text;
}

QString CAoUcet::FormatNazevUcet() const
{
    QString text;
    if (!text0.isEmpty())
        text = QStringLiteral(" [ ") + text0 + QStringLiteral(" ]   ");
    return text + FormatUcet();
}

// The pointer leads into this object, so it is valid only as long as the account is. Kinds above 6
// give null, which callers must check.
const quint8* CAoUcet::GetInfoProDruh(quint8 druh) const
{
    switch (druh) {
    case 0:
        return &ucet_inf1;
    case 3:
    case 5:
        return &ucet_inf3;
    case 1:
    case 2:
    case 4:
    case 6:
        return &ucet_inf2;
    default:
        return nullptr;
    }
}

bool CAoUcet::IsInfPriznak(const CAoUcetniZaznam* prvni, const CAoUcetniZaznam* druhy) const
{
    if (GetRezimTextu() != 3 || !prvni)
        return false;
    // A second record makes ucet_inf3 decide, whatever the kind of the first. With one record, its
    // kind selects the byte.
    if (druhy)
        return ucet_inf3 & 0x80;
    const quint8* info = GetInfoProDruh(prvni->druh);
    return info && (*info & 0x80);
}

namespace {

QString ucetMaskaCast(const QString& text, int n)
{
    // A part that is missing comes back empty, so its placeholder disappears from the result
    // instead of staying as text.
    const QStringList casti = text.split(u';');
    return n < casti.size() ? casti.at(n) : QString();
}

QString ucetMaskaRozvin(const QString& cast, const CAoUcetMaska& v)
{
    // Text before the first plus is not part of the result, and a mask without a plus gives an
    // empty string. For March 2024, "321+MMRR" yields "0324".
    const qsizetype plus = cast.indexOf(u'+');
    if (plus < 0)
        return {};
    QString t = cast.mid(plus);
    const auto dve = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Longer placeholders must go first: replacing "+MM" earlier would eat the start of "+MMRR"
    // and leave "RR" behind.
    t.replace(QStringLiteral("+MMRRRR"),
              dve(v.obdobi.mesic) +
                  QStringLiteral("%1").arg(v.obdobi.rok, 4, 10, QLatin1Char('0')));
    t.replace(QStringLiteral("+MMRR"), dve(v.obdobi.mesic) + dve(v.obdobi.rok % 100));
    t.replace(QStringLiteral("+MM"), dve(v.obdobi.mesic));
    const QString ppv = v.pomer ? v.pomer->value(0) : QString();
    t.replace(QStringLiteral("+PPV(2)"), ucetMaskaCast(ppv, 2));
    t.replace(QStringLiteral("+P2"), ucetMaskaCast(ppv, 2));
    t.replace(QStringLiteral("+PPV(1)"), ucetMaskaCast(ppv, 1));
    t.replace(QStringLiteral("+P1"), ucetMaskaCast(ppv, 1));
    const struct
    {
        const char* dlouhy;
        char kratky;
        const QString* hodnota;
    } druhy[] = {{"UTV", 'U', &v.utvar},
                 {"ZDR", 'R', &v.zdroj},
                 {"STR", 'S', &v.stred},
                 {"CIN", 'C', &v.cinnost},
                 {"ZAK", 'Z', &v.zakazka}};
    // Each value may hold up to three used parts separated by semicolons. With utvar "10;20;30",
    // "+UTV" and "+U0" give 10, "+U1" gives 20 and "+U2" gives 30. The bare long form comes after
    // its numbered forms, otherwise "+UTV(2)" would turn into "10(2)".
    for (const auto& d : druhy) {
        const QString dlouhy = QLatin1Char('+') + QLatin1String(d.dlouhy);
        const QString kratky = QLatin1Char('+') + QLatin1Char(d.kratky);
        t.replace(dlouhy + QStringLiteral("(2)"), ucetMaskaCast(*d.hodnota, 2));
        t.replace(kratky + QLatin1Char('2'), ucetMaskaCast(*d.hodnota, 2));
        t.replace(dlouhy + QStringLiteral("(1)"), ucetMaskaCast(*d.hodnota, 1));
        t.replace(kratky + QLatin1Char('1'), ucetMaskaCast(*d.hodnota, 1));
        t.replace(dlouhy, ucetMaskaCast(*d.hodnota, 0));
        t.replace(kratky + QLatin1Char('0'), ucetMaskaCast(*d.hodnota, 0));
    }
    t.replace(QStringLiteral("+FCE"), v.funkce);
    // The plus signs left over only introduced literal text: in March "+12+MM" ends as "1203".
    t.remove(u'+');
    return t;
}

} // namespace

QString CAoUcet::formatRozsireni(const CAoUcetMaska& v, bool synteticky) const
{
    // Stays null when the mode has no matching organisation or recipient, and the extension is
    // then empty.
    const quint8* info = nullptr;
    qint32 organizace = 0;
    qint32 spojeni = 0;
    switch (GetRezimTextu()) {
    case 1:
        if (v.socSprava > 0) {
            info = &ucet_inf1;
            organizace = v.socSprava;
        }
        break;
    case 2:
        if (v.zdrPojistovna > 0) {
            info = &ucet_inf1;
            organizace = v.zdrPojistovna;
        }
        break;
    case 3:
        // The kind limit matches the range that GetInfoProDruh covers. Kinds 4 and 5 pass their id
        // on as organizace and kind 3 as spojeni; for the others both stay 0.
        if (v.prijemce && v.prijemce->druh <= 6) {
            info = GetInfoProDruh(v.prijemce->druh);
            if (v.prijemce->druh == 4 || v.prijemce->druh == 5)
                organizace = v.prijemce->id;
            else if (v.prijemce->druh == 3)
                spojeni = v.prijemce->id;
        }
        break;
    default:
        break;
    }
    if (!info)
        return {};
    // A byte of 0xA5 selects 2 for the synthetic part and 5 for the analytic part; its top bit is
    // masked out.
    const int druh = synteticky ? (*info >> 4) & 0x07 : *info & 0x07;
    switch (druh) {
    case 1:
        return synteticky ? ucet_syn1 : ucet_ana1;
    case 2:
        // Modes 1 and 2 can get here without a recipient, hence the null check. Only the first
        // line of its text is used.
        return v.prijemce ? v.prijemce->text.section(u'\n', 0, 0) : QString();
    case 3:
    case 4:
    case 5:
    case 6:
        // The lookup is supplied by the caller and may be unset, which gives an empty extension.
        // It receives the selector too, as four choices share this call.
        return v.udajOrganizace ? v.udajOrganizace(druh, organizace, spojeni) : QString();
    case 7:
        return v.pracovnik ? v.pracovnik->value(0) : QString();
    default:
        return {};
    }
}

QString CAoUcet::FormatSyntetika(const CAoUcetMaska& vstup) const
{
    // The extension follows without a separator. When ucet_synt has no plus, the extension alone
    // is the result.
    return ucetMaskaRozvin(ucet_synt, vstup) + formatRozsireni(vstup, true);
}

QString CAoUcet::FormatAnalytika(const CAoUcetMaska& vstup) const
{
    return ucetMaskaRozvin(ucet_anal, vstup) + formatRozsireni(vstup, false);
}
