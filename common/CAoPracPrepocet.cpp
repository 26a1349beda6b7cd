#include "common/CAoPracPrepocet.h"

#include "common/Language.h"
#include "platform/PrintfFormat.h"

namespace {

constexpr int kPrepocetFirmyText = 9695;

} // namespace

QString CAoPracPrepocet::GetText(const QString&) const
{
    return {};
}

QString CAoPracPrepObdobi::GetText(const QString& nazevFirmy) const
{
    QString format;
    LoadStringJazyk(format, kPrepocetFirmyText, 1);
    return platform::formatPrintf(format, {nazevFirmy, m_obdobi.FormatNazevMesice(1, 1, nullptr)});
}

qint32 CAoSlozPrepocet::Execute(quint16)
{
    return 0;
}
