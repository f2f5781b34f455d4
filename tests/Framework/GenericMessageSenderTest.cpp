/*
 * Checks how GenericMessageSender and GenericMessageReceiver link up. A receiver subscribes to a
 * sender for one message name at a time. Send delivers at once, before it returns, to each
 * receiver subscribed to that name, in the order they subscribed. Each receiver gets the message
 * through the handler set for that name, or through OnMessage when no handler is set.
 * Unsubscribing, DisconnectAll or destroying either side removes the link from both sides.
 * Receivers destroyed during a Send are skipped, and a Send made inside a handler is delivered at
 * once.
 */
#include "Framework/GenericMessageSender.h"
#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Two separate names. Sending one must never reach a subscription to the other.
const Name kPing("SenderTestPing");
const Name kPong("SenderTestPong");

// Records what reaches it, tagged with its label.
class RecordingReceiver : public GenericMessageReceiver
{
public:
    // The log is held by reference and shared by several receivers, so it must outlive them; one
    // shared vector shows the order across receivers.
    RecordingReceiver(std::vector<std::string>& log, std::string label) : log(log), label(std::move(label)) {}

    void OnMessage(const GenericMessage& message) override
    {
        // The "default" tag marks the OnMessage path, which tells it apart from a handler set
        // through SetHandler.
        log.push_back(label + ":default:" + message.name.GetString());
    }

    std::vector<std::string>& log;
    std::string label;
};
} // namespace

TEST(GenericMessageSenderTest, SendingWithoutSubscribersDoesNothing)
{
    GenericMessageSender sender;
    sender.Send(kPing);
    // Sending by name and sending a built message with values are both harmless when no one has
    // subscribed.
    GenericMessage(&sender, kPong).Add(1).Send();
    SUCCEED(); // reaching here is the point: the empty signals were made on demand
}

TEST(GenericMessageSenderTest, HandlersRunInSubscriptionOrderBeforeSendReturns)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    RecordingReceiver first(log, "first");
    RecordingReceiver second(log, "second");
    RecordingReceiver third(log, "third");
    // Subscription order (second, first, third) differs from construction order, so the expected
    // log shows delivery follows Subscribe calls.
    second.Subscribe(&sender, kPing);
    first.Subscribe(&sender, kPing);
    third.Subscribe(&sender, kPing);
    sender.Send(kPing);
    // Because "returned" comes last, all three handlers ran inside Send.
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"second:default:SenderTestPing", "first:default:SenderTestPing",
                                             "third:default:SenderTestPing", "returned"}));
}

TEST(GenericMessageSenderTest, HandlerReceivesValuesAndSender)
{
    GenericMessageSender sender;
    GenericMessageReceiver receiver;
    int seen = 0;
    const GenericMessageSender* from = nullptr;
    receiver.SetHandler(kPing,
                        [&](const GenericMessage& message)
                        {
                            // Add(17) stored an int32 at index 0, so Get<int32_t>(0) reads it
                            // back.
                            seen = message.Get<int32_t>(0);
                            // The sender is the first argument given to the GenericMessage
                            // constructor.
                            from = message.sender;
                        });
    receiver.Subscribe(&sender, kPing);
    GenericMessage(&sender, kPing).Add(17).Send();
    EXPECT_EQ(seen, 17);
    EXPECT_EQ(from, &sender);
}

TEST(GenericMessageSenderTest, HandlerSetAfterSubscribingTakesOver)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    RecordingReceiver receiver(log, "r");
    receiver.Subscribe(&sender, kPing);
    sender.Send(kPing);
    // Setting a handler on a name already subscribed takes effect without subscribing again; the
    // first Send above still went to OnMessage.
    receiver.SetHandler(kPing, [&](const GenericMessage&) { log.push_back("r:handler"); });
    sender.Send(kPing);
    sender.Send(kPing);
    EXPECT_EQ(log, (std::vector<std::string>{"r:default:SenderTestPing", "r:handler", "r:handler"}));
}

TEST(GenericMessageSenderTest, SubscribingTwiceDeliversOnce)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    RecordingReceiver receiver(log, "r");
    receiver.Subscribe(&sender, kPing);
    // A repeated subscription for the same sender and name adds nothing, so one Send logs one
    // entry.
    receiver.Subscribe(&sender, kPing);
    sender.Send(kPing);
    EXPECT_EQ(log.size(), 1u);
}

TEST(GenericMessageSenderTest, OnlySubscribedNamesArrive)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    RecordingReceiver receiver(log, "r");
    receiver.Subscribe(&sender, kPing);
    sender.Send(kPong);
    // This matches kPing despite its case, and it is the only delivery. The logged name is still
    // "SenderTestPing", the spelling kPing first gave the name.
    sender.Send(Name("SENDERTESTPING")); // names ignore case
    EXPECT_EQ(log, (std::vector<std::string>{"r:default:SenderTestPing"}));
}

TEST(GenericMessageSenderTest, UnsubscribeEndsOneSubscription)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    RecordingReceiver receiver(log, "r");
    receiver.Subscribe(&sender, kPing);
    receiver.Subscribe(&sender, kPong);
    // Unsubscribe takes the name first and the sender second, the reverse of Subscribe.
    receiver.Unsubscribe(kPing, &sender);
    EXPECT_FALSE(receiver.IsSubscribed(&sender, kPing));
    // The sender keeps the receiver as long as any name of it is still subscribed.
    EXPECT_TRUE(sender.HasReceiver(&receiver));
    sender.Send(kPing);
    sender.Send(kPong);
    EXPECT_EQ(log, (std::vector<std::string>{"r:default:SenderTestPong"}));
    receiver.Unsubscribe(kPong, &sender);
    // Removing the last name also removes the receiver from the sender.
    EXPECT_FALSE(sender.HasReceiver(&receiver));
    receiver.Unsubscribe(kPong, &sender); // nothing left: no effect
    EXPECT_EQ(receiver.GetSubscriptionCount(), 0u);
}

TEST(GenericMessageSenderTest, DisconnectAllEndsEverySubscription)
{
    std::vector<std::string> log;
    GenericMessageSender a;
    GenericMessageSender b;
    RecordingReceiver receiver(log, "r");
    receiver.Subscribe(&a, kPing);
    receiver.Subscribe(&b, kPong);
    // One call ends the subscriptions on both senders.
    receiver.DisconnectAll();
    a.Send(kPing);
    b.Send(kPong);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.HasReceiver(&receiver));
    EXPECT_FALSE(b.HasReceiver(&receiver));
}

TEST(GenericMessageSenderTest, DestroyedReceiverIsNotCalled)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    auto gone = std::make_unique<RecordingReceiver>(log, "gone");
    RecordingReceiver stays(log, "stays");
    gone->Subscribe(&sender, kPing);
    stays.Subscribe(&sender, kPing);
    // Destroying a receiver removes it from the sender, so Send reaches only the one that stays.
    gone.reset();
    sender.Send(kPing);
    EXPECT_EQ(log, (std::vector<std::string>{"stays:default:SenderTestPing"}));
}

TEST(GenericMessageSenderTest, ReceiverDestroyedDuringASendIsNotCalled)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    auto victim = std::make_unique<RecordingReceiver>(log, "victim");
    GenericMessageReceiver killer;
    killer.SetHandler(kPing,
                      [&](const GenericMessage&)
                      {
                          log.push_back("killer");
                          victim.reset();
                      });
    // The killer subscribes before the victim, so it runs first within the same Send and destroys
    // the victim before the victim's turn.
    killer.Subscribe(&sender, kPing);
    victim->Subscribe(&sender, kPing);
    sender.Send(kPing);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
}

TEST(GenericMessageSenderTest, ReceiverMayDestroyItselfInItsHandler)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    auto self = std::make_unique<GenericMessageReceiver>();
    self->SetHandler(kPing,
                     [&](const GenericMessage&)
                     {
                         log.push_back("self");
                         // The receiver whose handler is running is destroyed here; the same Send
                         // still reaches "after", and the second Send reaches only "after".
                         self.reset();
                     });
    self->Subscribe(&sender, kPing);
    RecordingReceiver after(log, "after");
    after.Subscribe(&sender, kPing);
    sender.Send(kPing);
    sender.Send(kPing);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "after:default:SenderTestPing", "after:default:SenderTestPing"}));
}

TEST(GenericMessageSenderTest, DestroyedSenderLeavesItsReceivers)
{
    std::vector<std::string> log;
    RecordingReceiver receiver(log, "r");
    auto sender = std::make_unique<GenericMessageSender>();
    GenericMessageSender other;
    receiver.Subscribe(sender.get(), kPing);
    receiver.Subscribe(&other, kPing);
    // Destroying a sender removes it from the receiver, leaving only the subscription to other.
    sender.reset();
    EXPECT_EQ(receiver.GetSubscriptionCount(), 1u);
    other.Send(kPing);
    EXPECT_EQ(log.size(), 1u);
    receiver.DisconnectAll(); // must not touch the destroyed sender
}

TEST(GenericMessageSenderTest, NestedSendsAreDeliveredAtOnce)
{
    std::vector<std::string> log;
    GenericMessageSender sender;
    GenericMessageReceiver relay;
    relay.SetHandler(kPing,
                     [&](const GenericMessage&)
                     {
                         log.push_back("ping");
                         // The inner Send delivers pong before it returns, so "pong" is logged
                         // between "ping" and "ping done".
                         sender.Send(kPong);
                         log.push_back("ping done");
                     });
    relay.SetHandler(kPong, [&](const GenericMessage&) { log.push_back("pong"); });
    relay.Subscribe(&sender, kPing);
    relay.Subscribe(&sender, kPong);
    sender.Send(kPing);
    EXPECT_EQ(log, (std::vector<std::string>{"ping", "pong", "ping done"}));
}
