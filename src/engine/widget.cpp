/*
 * Works out what can be seen and touched in the widget tree, and keeps the item lists that QML
 * reads. Both answers are found afresh by walking up the parents, so hiding a parent leaves its
 * children's own state alone.
 */
#include "engine/widget.h"

#include "engine/stage.h"

namespace vendaro {

// A child never lies below its parent: asking for layer 10 under a parent on 20 gives 20. This
// reads parent_, which is declared, and so set, before layer_.
Widget::Widget(const Placement& placement)
    : QObject(placement.parent), shown_(placement.presence.shown), stage_(placement.parent->stage_),
      parent_(placement.parent), layer_(std::max(placement.presence.layer, parent_->layer_)),
      isModal_(placement.presence.modal)
{
    setObjectName(QLatin1StringView(placement.name));
    if (isModal_)
        stage_->modals_.push_back(this);
}

Widget::~Widget()
{
    if (isModal_)
        std::erase(stage_->modals_, this);
}

bool Widget::isVisible() const
{
    return shown_ && (!parent_ || parent_->isVisible());
}

bool Widget::isReachable() const
{
    for (const Widget* widget = this; widget; widget = widget->parent_)
        if (!widget->shown_ || !widget->blocking_ ||
            (widget->cover_ && widget->cover_->isVisible()))
            return false;
    // An equal layer passes, which keeps a modal panel's own controls within reach.
    return layer_ >= stage_->modalLayer();
}

QString Widget::path() const
{
    const bool isTopLevel = !parent_ || !parent_->parent_;
    return isTopLevel ? objectName() : parent_->path() + u'.' + objectName();
}

void WidgetListBase::add(std::unique_ptr<Widget> item)
{
    item->setObjectName(QString::number(size()));
    items_.append(item.get());
    owned_.push_back(std::move(item));
    Q_EMIT itemsChanged();
}

void WidgetListBase::removeFirst(int count)
{
    // QML lets go of the items before they are destroyed.
    items_.remove(0, count);
    Q_EMIT itemsChanged();
    owned_.erase(owned_.begin(), owned_.begin() + count);
}

} // namespace vendaro
