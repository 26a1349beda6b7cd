/*
 * Fills, compares, orders and prints one bank connection. The constructor cuts the five account
 * texts to fixed widths, whereas the setters store what they are given. Lists order the records by
 * poradi alone: IsAfter compares it and AssignPoradi derives it from the record before. The
 * account texts build on FormatCisloUctu, while the two tax texts put a fixed prefix before ucet
 * and leave out the bank code.
 */
#include "common/CAoBankSpojeni.h"

#include "common/Poradi.h"
#include "common/TextUtils.h"
#include "platform/StringTable.h"

namespace {

constexpr int kTextKonstSymbol = 5025;

} // namespace

CAoBankSpojeni::CAoBankSpojeni(qint32 bspoj_id, const QString& ucet, const QString& ustav,
                               const QString& varsymb, const QString& konsymb,
                               const QString& specsymb, qint32 banka_id,
                               const QString& zkratka_banky, const QString& nazev_banky,
                               const QString& misto_banky, quint16 poradi, qint32 org_id)
    : poradi(poradi), bspoj_id(bspoj_id), ucet(CutToWidth(ucet, 18)), ustav(CutToWidth(ustav, 4)),
      varsymb(CutToWidth(varsymb, 10)), konsymb(CutToWidth(konsymb, 10)),
      specsymb(CutToWidth(specsymb, 10)), banka_id(banka_id), zkratka_banky(zkratka_banky),
      nazev_banky(nazev_banky), misto_banky(misto_banky), org_id(org_id)
{
}

// The parameters hide the members of the same name, hence this->. No width is applied here, so
// texts longer than the constructor's 18, 4 and 10 characters stay whole.
void CAoBankSpojeni::SetUcet(const QString& ucet, const QString& ustav, const QString& varsymb,
                             const QString& konsymb, const QString& specsymb)
{
    this->ucet = ucet;
    this->ustav = ustav;
    this->varsymb = varsymb;
    this->konsymb = konsymb;
    this->specsymb = specsymb;
}

void CAoBankSpojeni::SetDoplnky(qint32 banka_id, const QString& zkratka_banky,
                                const QString& nazev_banky, const QString& misto_banky)
{
    this->banka_id = banka_id;
    this->zkratka_banky = zkratka_banky;
    this->nazev_banky = nazev_banky;
    this->misto_banky = misto_banky;
}

// The identifier and the sequence number count too, so a connection that was only renumbered is
// reported as changed.
bool CAoBankSpojeni::IsEqual(const CAoBankSpojeni& other) const
{
    return poradi == other.poradi && bspoj_id == other.bspoj_id && ucet == other.ucet &&
           ustav == other.ustav && varsymb == other.varsymb && konsymb == other.konsymb &&
           specsymb == other.specsymb && banka_id == other.banka_id &&
           zkratka_banky == other.zkratka_banky && nazev_banky == other.nazev_banky &&
           misto_banky == other.misto_banky;
}

bool CAoBankSpojeni::IsAfter(const CAoBankSpojeni& other) const
{
    return IsPoradiAfter(poradi, other.poradi);
}

void CAoBankSpojeni::AssignPoradi(const CAoBankSpojeni* predchozi)
{
    poradi = DalsiPoradi(poradi, predchozi ? &predchozi->poradi : nullptr);
}

QString CAoBankSpojeni::FormatCisloUctu() const
{
    if (ucet.isEmpty())
        return {};
    return ucet + u'/' + ustav;
}

// Without an account the result stays empty even when a symbol is given. Account 123, bank code
// 0100 and symbol 0308 give 123/0100, two blanks, the label from the string table and 0308.
QString CAoBankSpojeni::FormatUcet(const QString& symbol) const
{
    QString text = FormatCisloUctu();
    if (!text.isEmpty() && !symbol.isEmpty())
        text += QStringLiteral("  ") + platform::tr(kTextKonstSymbol) + symbol;
    return text;
}

QString CAoBankSpojeni::FormatUcetDanZal() const
{
    return GetPredcisliDanZal() + u'-' + ucet;
}

QString CAoBankSpojeni::FormatUcetDanSraz() const
{
    return GetPredcisliDanSraz() + u'-' + ucet;
}
