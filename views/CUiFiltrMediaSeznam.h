#pragma once

#include "common/CBoFiltrSez.h"
#include "common/CBoVector.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/FirmaData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/ListView.h"
#include "views/CUiParamSeznam.h"
#include "views/IParamSeznamDokument.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <utility>

// The filters of one medium as a list of the main window: the clerk adds, edits and removes
// them in memory, and the differences are written in one transaction when the list is left.
// The medium is the one the medium's form handed over; without one (a medium not saved yet)
// the list offers nothing to add and writes nothing, since filters without a medium would be
// lost when any collecting medium is saved. `Druh` gives the filter type, its dialog, the
// loader and the columns.
template <class Druh> class CUiFiltrMediaSeznam : public CUiParamSeznam
{
public:
    using Filtr = typename Druh::Filtr;
    using Seznam = CBoFiltrSez<Filtr>;

    static constexpr int kCmdNavrat = 44245;
    static constexpr int kTextSmazat = 10111;
    static constexpr int kObrazek = 354;

    CUiFiltrMediaSeznam(CZulpasListHost* host, IParamSeznamDokument& dokument, qint32 medium,
                        const CBoFormKontext& kontext, QWidget* parent)
        : CUiParamSeznam(host, dokument, kontext, parent), m_medium(medium)
    {
        Nacist();
        setRootIsDecorated(false);
    }

    qint32 GetMedium() const { return m_medium; }
    const Seznam& GetFiltry() const { return m_filtry; }
    Seznam& GetFiltryRef() { return m_filtry; }

    bool SaveChanges() override
    {
        CBoCasovyStav* stav = Kontext().GetCasovyStav();
        // Leaving a list that was not changed begins no transaction.
        if (m_medium == 0 || stav == nullptr || m_filtry.IsEqual(m_ulozene))
            return true;
        if (const std::optional<QString> chyba =
                FirmaData::UlozitMedia(Kontext(), [this](CAoMediaStore& store) {
                    m_filtry.ApplyChanges(m_ulozene, store, m_medium);
                })) {
            QMessageBox::warning(this, QApplication::applicationName(), *chyba);
            return false;
        }
        // The new rows are numbered by the database: they are read again, so that a further
        // edit updates them instead of inserting them twice.
        Nacist();
        return true;
    }

    QList<std::pair<int, QString>> GetPrikazy() const override
    {
        return {{kCmdInsert, QStringLiteral("Vložení")},
                {kCmdEdit, QStringLiteral("Oprava")},
                {0, QString()},
                {kCmdDelete, QStringLiteral("Zrušení")}};
    }

    // The edit dialog, run modally; its result. Replaceable for tests.
    std::function<int(QDialog&)> m_spustit = [](QDialog& dlg) { return dlg.exec(); };
    // The question before a filter is removed; true to remove.
    std::function<bool()> m_potvrditSmazani = [this] {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                        platform::tr(kTextSmazat), QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    };

protected:
    void PridatObdobiMenu(QMenu&) override {}
    QString GetTextObdobi(int) const override { return {}; }

    std::optional<int> GetListCommandState(int commandId) const override
    {
        const bool radek = GetSelectedRow() >= 0;
        const bool plny = Dokument().GetEditAccess() == 0;
        switch (commandId) {
        case kCmdInsert:
            return plny && m_medium != 0 ? 1 : 0;
        case kCmdEdit:
            return radek ? 1 : 0;
        case kCmdDelete:
            return radek && plny ? 1 : 0;
        case kCmdNavrat:
            return 1;
        default:
            break;
        }
        if (IsPrikazObdobi(commandId))
            return 0;
        return std::nullopt;
    }

    bool OnListCommand(int commandId) override
    {
        switch (commandId) {
        case kCmdInsert:
            Vlozit();
            return true;
        case kCmdEdit:
            Opravit();
            return true;
        case kCmdDelete:
            Zrusit();
            return true;
        case kCmdNavrat:
            Dokument().SetLookForId(Druh::kView, m_medium);
            return false;
        default:
            return false;
        }
    }

    void BuildColumns(int viewId) override
    {
        DeleteAllColumns();
        InsertColumns(viewId, 4, Druh::kPrvniText, kSirky, Druh::kFormaty);
        setAllColumnsShowFocus(true);
    }

    void FillRows(int) override
    {
        CTreeWidgetRows radky(this);
        int radek = 0;
        for (const Filtr& f : m_filtry) {
            const std::array<QString, 4> bunky = Druh::Bunky(f);
            if (radky.SetItem(radek, 0, bunky[0], f.cislo, kObrazek) < 0)
                return;
            for (int sloupec = 1; sloupec < 4; ++sloupec)
                radky.SetItem(radek, sloupec, bunky[std::size_t(sloupec)]);
            ++radek;
        }
    }

private:
    static constexpr int kSirky[] = {230, 220, 100, 150};

    void Nacist()
    {
        m_ulozene.Clear();
        if (m_medium != 0 && Kontext().GetCasovyStav() != nullptr) {
            CBoVector<Filtr> nactene;
            Druh::Nacist(Kontext(), m_medium, nactene);
            for (const Filtr& f : nactene) {
                Filtr kopie = f;
                kopie.cislo = 0;
                m_ulozene.Insert(kopie);
            }
        }
        m_filtry.Assign(m_ulozene);
    }

    typename Seznam::iterator Vybrany()
    {
        const int radek = GetSelectedRow();
        return radek < 0 ? m_filtry.end() : m_filtry.Find(quint16(GetRowData(radek)));
    }

    void Vlozit()
    {
        if (m_medium == 0 || Dokument().GetEditAccess() != 0)
            return;
        typename Druh::Dialog dlg(&m_filtry, m_medium, this->Kontext(), this);
        if (m_spustit(dlg) != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
            return;
        Dokument().SetLookForId(Druh::kView, dlg.GetKontroler().m_cislo);
        Dokument().UpdateAllViews();
    }

    void Opravit()
    {
        UpravitSPosunem([this] {
            auto pozice = Vybrany();
            if (pozice == m_filtry.end())
                return 0;
            Dokument().SetLookForId(Druh::kView, pozice->cislo);
            typename Druh::Dialog dlg(pozice, this->Kontext(), this);
            const int vysledek = m_spustit(dlg);
            if (vysledek != CUiXKontrolaDlg::kIdOk && vysledek != CUiXKontrolaDlg::kIdDalsi &&
                vysledek != CUiXKontrolaDlg::kIdPredchozi)
                return 0;
            dlg.CommitData();
            Dokument().UpdateAllViews();
            return vysledek;
        });
    }

    void Zrusit()
    {
        auto pozice = Vybrany();
        if (pozice == m_filtry.end() || Dokument().GetDeleteAccess() != 0 || !m_potvrditSmazani())
            return;
        m_filtry.Erase(pozice);
        Dokument().UpdateAllViews();
    }

    qint32 m_medium = 0;
    Seznam m_filtry;
    Seznam m_ulozene;
};
