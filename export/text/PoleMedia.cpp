#include "export/text/PoleMedia.h"

#include "common/CAoVetnaPolozka.h"
#include "reports/CBoExportTxt.h"

#include <QStringList>

QString RadekPole(const QString& text, int index)
{
    return text.split(QLatin1Char('\n')).value(index);
}

CAoHodnotaPole HodnotaPlatby(const CAoPlatbaRadek& p, qint32 kod)
{
    using H = CAoHodnotaPole;
    switch (kod) {
    case 12:
        return H::Textu(p.mena);
    case 13:
        return H::Cisla(p.platba);
    case 15:
        return H::Cisla(p.zbyva);
    case 16:
        return H::Cisla(p.poplatky);
    case 17:
        return H::Datumu(p.datum);
    case 18:
        return H::Datumu(p.splatnost);
    case 19:
    case 20:
    case 21:
    case 22:
        return H::Textu(RadekPole(p.c_nazev, kod - 19));
    case 23:
        return H::Textu(p.c_kratce);
    case 24:
        return H::Textu(p.c_bankakod);
    case 25:
        return H::Textu(p.c_pred);
    case 26:
        return H::Textu(p.c_ucet);
    case 27:
        return H::Textu(p.c_konst_symbol);
    case 28:
        return H::Textu(p.c_spec_symbol);
    case 29:
        return H::Textu(p.c_var_symbol);
    case 30:
        return H::Textu(p.c_dom_cislo);
    case 31:
        return H::Textu(p.c_psc);
    case 32:
    case 33:
    case 34:
    case 35:
        return H::Textu(RadekPole(p.d_nazev, kod - 32));
    case 36:
    case 120:
        return H::Textu(p.d_kratce);
    case 37:
        return H::Textu(p.d_bankakod);
    case 38:
        return H::Textu(p.d_pred);
    case 39:
        return H::Textu(p.d_ucet);
    case 40:
        return H::Textu(p.d_spec_symbol);
    case 41:
        return H::Textu(p.d_var_symbol);
    case 42:
        return H::Textu(p.pobocka);
    case 43:
    case 44:
    case 45:
    case 46:
        return H::Textu(RadekPole(p.avizo, kod - 43));
    case 47:
        return H::Textu(p.uplne_jmeno);
    case 49:
        return H::Textu(p.utvar_nazev);
    case 59:
        return p.splatnost.GetStatus() == COleDateTime::valid ? H::Datumu(p.splatnost) : H{};
    case 95:
    case 96:
        return H::Textu(p.uplne_jmeno.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(kod - 95));
    case 97:
        return H::Textu(p.c_pred.isEmpty() ? p.c_ucet : p.c_pred + QLatin1Char('-') + p.c_ucet);
    case 98:
        return H::Textu(p.d_pred.isEmpty() ? p.d_ucet : p.d_pred + QLatin1Char('-') + p.d_ucet);
    case 202:
        return H::Cisla(p.kod);
    case 203:
        return H::Cisla(p.sbmedium);
    case 204:
        return H::Cisla(p.bkmedium);
    case 206:
        return H::Textu(p.osobni_cislo);
    default:
        return {};
    }
}

QString FormatHodnotaPole(const CZuFormat& formaty, int format, const CAoHodnotaPole& h,
                          const QString& nadpis)
{
    try {
        switch (h.druh) {
        case CAoHodnotaPole::Zadna:
            return {};
        case CAoHodnotaPole::Neformatovana:
            return h.hodnota.toString();
        case CAoHodnotaPole::Datum:
        case CAoHodnotaPole::DatumCas:
            if (h.hodnota.value<COleDateTime>().GetStatus() != COleDateTime::valid)
                return {};
            return formaty.FormatHodnota(format, h.hodnota);
        default:
            return formaty.FormatHodnota(format, h.hodnota);
        }
    } catch (const CZuFormatError& chyba) {
        // A value the field's format cannot show would leave a wrong record: the export stops.
        throw CBoExportChyba(nadpis + QStringLiteral(": ") + QString::fromUtf8(chyba.what()));
    }
}

QString TextPoleMedia(const CAoVetnaPolozka& polozka, const QString& hodnota)
{
    QString text = hodnota;
    if (polozka.IsPevnaDelka())
        CBoExportTxt::FormatFixedField(text, polozka.GetZarovnaniExportu(), polozka.m_wSirka);
    else if (polozka.m_wSirka != 0)
        text = text.left(polozka.m_wSirka);
    if (polozka.m_lNavesti != CAoVetnaPolozkaFormat::kNavestiKonstanta)
        text = polozka.m_sText + text;
    if (polozka.IsUvozovky())
        text = QLatin1Char('"') + text + QLatin1Char('"');
    return text;
}
