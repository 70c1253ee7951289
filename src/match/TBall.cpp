#include "match/TBall.h"

std::unique_ptr<TBall::List> TBall::list;
float TBall::gBallSize = 0.0f;
float TBall::gFriction = 0.0f;
float TBall::gGravity = 0.0f;
float TBall::gBounce = 0.0f;
float TBall::servepower = 0.0f;
std::array<plat::SoundPtr, 2> TBall::snd_Bounce;
plat::SoundPtr TBall::snd_Net;
plat::ChannelPtr TBall::chn_Bounce;
plat::ChannelPtr TBall::chn_Net;

TBallPtr TBall::New() {
    if (!list) list = std::make_unique<List>();
    auto ball = std::make_shared<TBall>();
    list->push_back(ball);
    return ball;
}

int TBall::ClearAll() {
    if (list) list->clear();
    return 0;
}
