#include "Game/partners/formation/FormationChooser.h"

#include "Game/partners/list/QOR_PartnerLayerMain.h"

FormationChooser::FormationChooser() : FeatureWindow("")
{
    // The page hides the opener's buttons, so a tap beside the list must not reach them.
    setTouchMode(engine::TouchMode::Swallow);
}

bool FormationChooser::showList(const RefPtr<QOR_PartnerLayerMain>& page, TextId title, engine::TableSource& source)
{
    if (!page)
        return false;
    page->setTitle(title);
    page->setCloseCallBack(guarded([this] { popWindow(); }));
    page->setDataSource(source);
    pushWindow(page);
    return true;
}
