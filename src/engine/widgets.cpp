#include "engine/widgets.h"

#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace vendaro {
namespace {

/// Takes a copy, because a handler may replace itself or destroy its control.
void run(std::function<void()> handler)
{
    if (handler)
        handler();
}

} // namespace

void Graphic::animate(const QString& resource)
{
    setAnimation(resource);
    setAnimating(true);
}

bool Image::moveTowards(QPointF target, double distance)
{
    const QPointF way = target - position();
    const double length = std::hypot(way.x(), way.y());
    const bool arrives = length <= distance;
    setPosition(arrives ? target : position() + way * (distance / length));
    return arrives;
}

Control::Control(const Placement& placement) : Graphic(placement)
{
    stage().controls_.push_back(this);
}

Control::~Control()
{
    std::erase(stage().controls_, this);
}

bool Button::press()
{
    if (!isUsable())
        return false;
    run(handler_);
    return true;
}

void Toggle::onValueChanged(std::function<void()> handler)
{
    connect(this, &Toggle::isOnChanged, this, std::move(handler));
}

bool Toggle::press()
{
    if (!isUsable())
        return false;
    setIsOn(!isOn());
    return true;
}

int Slider::wholeValue() const
{
    return static_cast<int>(std::lrint(value_));
}

void Slider::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setValue(double value)
{
    value_ = std::clamp(value, minimum_, maximum_);
    Q_EMIT changed();
}

bool Slider::drag(double value)
{
    if (!isUsable() || std::isnan(value))
        return false;
    setValue(value);
    return true;
}

QString scriptOf(const QString& text)
{
    const auto has = [&text](char16_t first, char16_t last) {
        return std::ranges::any_of(text, [&](QChar c) { return c >= first && c <= last; });
    };
    return has(u'\u0a80', u'\u0aff')   ? "Gujarati"
           : has(u'\u0980', u'\u09ff') ? "Bengali"
           : has(u'\u0900', u'\u097f') ? "Devanagari"
                                       : QString();
}

void Label::setText(const QString& text)
{
    if (text_ == text)
        return;
    setScriptOf(text);
    text_ = text;
    Q_EMIT textChanged();
}

void Label::setText(const QString& words, const QString& name)
{
    // The name is measured on its own, in the family of the words that it is part of.
    setScriptOf(words);
    setName(name);
    setText(words);
}

void Label::setScriptOf(const QString& text)
{
    QString script = scriptOf(text);
    if (script == script_)
        return;
    // No family has the letters of two such scripts: the old text goes before the family does.
    if (!script.isEmpty() && !script_.isEmpty() && !text_.isEmpty()) {
        text_.clear();
        Q_EMIT textChanged();
    }
    script_ = std::move(script);
    Q_EMIT scriptChanged();
}

bool TextField::edit(const QString& text)
{
    if (!isUsable())
        return false;
    // Typing stops at the limit, and a longer text that was put there can only be shortened. What
    // is pasted into a field with room is cut to fit, and what was there stays.
    std::u32string characters = text.toStdU32String();
    const std::u32string had = this->text().toStdU32String();
    const auto longest = static_cast<std::size_t>(limit());
    if (characters.size() > std::max(longest, had.size())) {
        if (had.size() >= longest)
            return false;
        // What is pasted lies between the start and the end that the text had before.
        const auto start = static_cast<std::size_t>(
            std::mismatch(characters.begin(), characters.end(), had.begin(), had.end()).first -
            characters.begin());
        std::size_t end = 0;
        while (start + end < had.size() &&
               characters[characters.size() - 1 - end] == had[had.size() - 1 - end])
            ++end;
        characters.erase(longest - end, characters.size() - longest);
    }
    setText(QString::fromStdU32String(characters));
    run(edited_);
    return true;
}

bool TextField::submit()
{
    if (!isUsable())
        return false;
    run(submitted_);
    return true;
}

} // namespace vendaro
