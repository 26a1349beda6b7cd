/*
 * Creates the parameter list windows and connects each one to the open document. Every factory
 * function goes through vytvorit, which pairs the list with its own ParamSeznamHost and starts it.
 * The host looks the document up again on each call instead of storing it, so most calls have a
 * defined answer when none is open. Starting values, such as the display mode or a pending object,
 * are taken from the UI state before the list is built.
 */
#include "app/ParamSeznamyOkna.h"

#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasItem.h"
#include "app/ImportSouboru.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPrepocet.h"
#include "ui/CZulpasListHost.h"
#include "views/CUiFiltrPMediaView.h"
#include "views/CUiFiltrSMediaView.h"
#include "views/CUiPTarifyView.h"
#include "views/CUiPValutyView.h"
#include "views/CUiPolFiltrView.h"
#include "views/CUiSRozpocetView.h"
#include "views/CUiVetnePolozkyView.h"
#include "views/IParamSeznamDokument.h"

#include <QDir>
#include <QObject>
#include <QPointer>

namespace {

// The UI state of the open document.
CUiAppStav& appStav()
{
    CZulpas40Doc* doc = GetZulpasDoc();
    // Without a document the general UI state stands in, so callers always get a valid reference.
    return doc ? doc->GetAppStavRef() : GetAppStav();
}

// Carries just the id of the item to look for, in the form the list host interface wants.
class ParamSeznamLocator : public CZulpasListLocator
{
public:
    qint32 GetLookForId() const override { return id; }
    qint32 id = 0;
};

// The document's side of one parameter list; it lives as long as the list (its child object).
class ParamSeznamHost : public QObject, public CZulpasListHost, public IParamSeznamDokument
{
public:
    void SetSeznam(CUiParamSeznam* seznam)
    {
        m_seznam = seznam;
        // As a child object the host is deleted together with the list, so nobody else may delete
        // it.
        setParent(seznam);
    }

    int GetActiveView() const override { return appStav().GetActiveView(); }
    const CZulpasListLocator* GetLookForItem(int viewId) const override
    {
        // The result points to a single member that the next call overwrites, for any view;
        // callers should read the id before asking again.
        m_locator.id = GetZulpasItem().GetLookForItem(viewId).m_nId;
        return &m_locator;
    }
    int GetColumnWidth(int viewId, int column) const override
    {
        // A column with no stored width gives -1.
        return appStav().GetColumnWidths(viewId).value(column, -1);
    }
    void ExecuteCommand(int commandId) override
    {
        // The list gets the command first, and the document sees it only when the list did not
        // handle it.
        if (m_seznam && m_seznam->OnCommand(commandId))
            return;
        if (CZulpas40Doc* doc = GetZulpasDoc())
            doc->OnCmdMsg(commandId);
    }

    int GetImageIndex(int resourceId) const override
    {
        const CZulpas40Doc* doc = GetZulpasDoc();
        return doc ? doc->GetImageIndex(resourceId) : -1;
    }

    void ResetAcceptedWarnings() override
    {
        if (CZulpas40Doc* doc = GetZulpasDoc()) {
            doc->ResetAcceptedWarnings();
            doc->ResetAcceptedWarnings2();
        }
    }

    void UpdateAllViews() override
    {
        if (CZulpas40Doc* doc = GetZulpasDoc())
            doc->UpdateAllViews();
        // The list is refreshed explicitly after the document's views, and also when there is no
        // document.
        if (m_seznam)
            m_seznam->OnUpdate();
    }
    void SetLookForId(int viewId, qint32 id) override { GetZulpasItem().SetLookForId(viewId, id); }
    void SetLookForText(int viewId, const QString& text, qint32 id) override
    {
        GetZulpasItem().SetLookForText(viewId, text, id);
    }
    int GetInsertAccess() const override { return appStav().GetInsertAccess(0, false); }
    int GetEditAccess() const override { return appStav().GetViewAccess(); }
    int GetDeleteAccess() const override { return appStav().GetViewAccess(); }
    int GetKonfigPristup() const override
    {
        // Without the document nothing may be changed.
        const CZulpas40Doc* doc = GetZulpasDoc();
        return doc ? doc->GetKonfigPristup() : 3;
    }
    void SetGroupParam(int groupId, qint16 param) override
    {
        appStav().SetViewParam(groupId, param);
    }
    std::optional<ImportVolba> VybratImportPruvodcem(QWidget* parent, int druh) override
    {
        std::optional<ImportVolba> volba = ZvolitImport(parent, druh);
        // A finished wizard without a file name counts as no choice, so callers that get a value
        // can rely on a path.
        if (volba && volba->cesta.isEmpty())
            return std::nullopt;
        return volba;
    }
    QString GetArchivSlozka() const override
    {
        const CZulpas40Doc* doc = GetZulpasDoc();
        const QString slozka =
            doc && doc->GetRegData() ? doc->GetRegData()->GetDatabaseArchiv() : QString();
        // Returned early because adding the slash to an empty setting would turn it into the root
        // folder.
        if (slozka.isEmpty())
            return {};
        // The result ends with exactly the separator needed to append a file name: /srv/archiv
        // becomes /srv/archiv/, and a path already ending in a slash gets no second one.
        return QDir::fromNativeSeparators(slozka).endsWith(u'/')
                   ? QDir::fromNativeSeparators(slozka)
                   : QDir::fromNativeSeparators(slozka) + u'/';
    }
    void ComputePracovnici(int flag) override
    {
        if (CZulpas40Doc* doc = GetZulpasDoc())
            doc->ComputePracovnici(flag);
    }
    bool ComputePracovniciZmena(const CAoObdobi& od) override
    {
        CZulpas40Doc* doc = GetZulpasDoc();
        // With no document there is nothing to recompute, and the caller may go on.
        if (!doc)
            return true;
        CAoPracPrepObdobi pozadavek(od, 1);
        return doc->ComputePracovniciZmena(doc->GetKontext().GetFirmaId(), pozadavek);
    }
    void ReloadFirma() override
    {
        if (CZulpas40Doc* doc = GetZulpasDoc())
            doc->ReloadFirma();
    }

private:
    QPointer<CUiParamSeznam> m_seznam;
    // Mutable because the const GetLookForItem refills it on each call.
    mutable ParamSeznamLocator m_locator;
};

// Builds a list of type Seznam with its host; extra arguments go between the two host interfaces
// and the context.
template <class Seznam, class... Args>
QWidget* vytvorit(const CBoFormKontext& kontext, QWidget* parent, Args... args)
{
    // The host must exist first, because the list takes it in its constructor, and it gets its
    // parent only afterwards. OnInitialUpdate comes last, so that commands and updates raised
    // during it already find m_seznam set.
    auto* host = new ParamSeznamHost;
    auto* seznam = new Seznam(host, *host, args..., kontext, parent);
    host->SetSeznam(seznam);
    seznam->OnInitialUpdate();
    return seznam;
}

} // namespace

QWidget* VytvoritTarifyView(const CBoFormKontext& kontext, QWidget* parent)
{
    return vytvorit<CUiPTarifyView>(kontext, parent);
}

QWidget* VytvoritValutyView(const CBoFormKontext& kontext, QWidget* parent)
{
    return vytvorit<CUiPValutyView>(kontext, parent);
}

QWidget* VytvoritRozpocetView(const CBoFormKontext& kontext, QWidget* parent)
{
    // The display mode the UI state kept for the view group; none (or 0) is the detail.
    qint16 mode = 0;
    appStav().GetGroupParam(CUiSRozpocetView::kViewRozpocty, mode);
    // Only the low byte is the mode: a stored 0x0102 opens mode 2.
    return vytvorit<CUiSRozpocetView>(kontext, parent, quint8(mode & 0xFF));
}

QWidget* VytvoritVetnePolozkyView(const CBoFormKontext& kontext, QWidget* parent)
{
    // With no pending object the list is opened for 0.
    return vytvorit<CUiVetnePolozkyView>(kontext, parent,
                                         appStav().TakePendingObject().value_or(0));
}

QWidget* VytvoritFiltrPMediaView(const CBoFormKontext& kontext, QWidget* parent)
{
    return vytvorit<CUiFiltrPMediaView>(kontext, parent, appStav().TakePendingObject().value_or(0));
}

QWidget* VytvoritPolFiltrView(const CBoFormKontext& kontext, QWidget* parent)
{
    // The owner's code comes as the pending object; the view it is shown for decides whether
    // it is a label's or a report's.
    const int view = appStav().GetActiveView();
    // The cast is valid because vytvorit has just built this very type and merely returns it as a
    // QWidget. Both callbacks are set after the initial update, so they are not yet available
    // while it runs.
    auto* seznam = static_cast<CUiPolFiltrView*>(vytvorit<CUiPolFiltrView>(
        kontext, parent, view, qint32(appStav().TakePendingObject().value_or(0))));
    // On the way back the code is left as the pending object again, for the view that opens next.
    seznam->m_navrat = [](qint32 pending) { appStav().SetPendingObject(pending); };
    // Saved filter items can change what the indicators count, so their sources are initialised
    // again; indicators not made yet are not created by this.
    seznam->m_poUlozeni = [] {
        if (CZulpas40Doc* doc = GetZulpasDoc())
            doc->ObnovitZdrojeUkazatelu();
    };
    return seznam;
}

QWidget* VytvoritFiltrSMediaView(const CBoFormKontext& kontext, QWidget* parent)
{
    return vytvorit<CUiFiltrSMediaView>(kontext, parent, appStav().TakePendingObject().value_or(0));
}
