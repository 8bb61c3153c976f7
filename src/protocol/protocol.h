// The game packet protocol: the id enumeration, the records, the reader and
// the writer of the main set, the scanner they read with, the Go-Stop table's
// own set, and the numbers of the packets that screens build by hand.
#pragma once

#include "protocol/HandBuiltPackets.h"
#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/PacketWriter.h"
#include "protocol/Packets.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolLog.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WireNumber.h"
#include "protocol/WriteJSONPackets.h"
