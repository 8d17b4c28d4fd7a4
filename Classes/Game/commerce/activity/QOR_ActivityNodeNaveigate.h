/*
 * Declares a strip button that stands for one of two things, told apart by a flag: an activity,
 * which has a record, or another function, which has only its type. Callers should check the flag
 * first, since the record is null for a function and the type is None for an activity.
 */
#pragma once

#include "Game/commerce/activity/QOR_AcitivityData.h"
#include "Game/core/function/FunctionType.h"
#include "Game/core/window/QOR_MsgWindow.h"

struct QOR_ActivityCallBackProcess;

/// A button of the activity window's strip: an activity's icon and name, marked while it is the chosen one.
class QOR_ActivityNodeNaveigate : public QOR_MsgWindow {
public:
    QOR_ActivityNodeNaveigate();

    static RefPtr<QOR_ActivityNodeNaveigate> create(const RefPtr<QOR_AcitivityData>& record);
    static RefPtr<QOR_ActivityNodeNaveigate> create(FunctionType type);
    static Size getUnitSize() { return nodeSizeOf<QOR_ActivityNodeNaveigate>(); }
    void SetCallBackProcess(QOR_ActivityCallBackProcess* process) { m_process = process; }

    bool getIsActivityNaveigate() const { return m_isActivity; }
    QOR_AcitivityData* getActivityData() const { return m_record.get(); }
    FunctionType getFunctionID() const { return m_functionType; }
    void setChosen(bool chosen);

    void onResetWnd() override;

private:
    void onEventClick();

    RefPtr<QOR_AcitivityData> m_record;
    FunctionType m_functionType = FunctionType::None;
    bool m_isActivity = false;
    // Not owned: whoever sets it must keep it alive for as long as the button can be tapped.
    QOR_ActivityCallBackProcess* m_process = nullptr;
    RefPtr<Label> m_pName;
    RefPtr<Menu> m_pMenu;
    RefPtr<MenuItem> m_pMenuItem;
    RefPtr<Sprite> m_pSprSeleter;
    RefPtr<Node> m_pChoose;
};
