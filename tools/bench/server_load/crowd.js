// A worker thread that loads one server: players who join, and then chat at one fixed rate.
'use strict';

const assert = require('node:assert/strict');
const { setTimeout: sleep } = require('node:timers/promises');
const { parentPort, workerData } = require('node:worker_threads');
const io = require('socket.io-client');

const linesPerSecond = 4000;
const joiningAtOnce = 50;

function ask(socket, event, value) {
    return new Promise((resolve, reject) => socket.emit(event, value, (error, answer) =>
        error ? reject(new Error(`${event}: ${error.message}`)) : resolve(answer)));
}

/// Players in rooms of two, who count what comes back.
class Crowd {
    players = [];
    sent = 0;
    acknowledged = 0;
    delivered = 0;

    async gather(url, count) {
        let joined = 0;
        await Promise.all(Array.from({ length: joiningAtOnce }, async () => {
            while (joined < count)
                await this.join(url, `Player ${++joined}`);
        }));
    }

    async join(url, name) {
        const socket = io(url, { transports: ['websocket'], forceNew: true, reconnection: false,
                                 perMessageDeflate: false });
        socket.on('newMessage', () => ++this.delivered);
        socket.on('disconnect', reason => assert.fail(`disconnected: ${reason}`));
        await ask(socket, 'playerConnect', {
            name, profilePic: 'usr1', isRobot: false, deviceId: `device of ${name}`,
            platform: 'linux', countryFlag: 'India', facebookId: null, meta: btoa('50000') });
        const room = JSON.parse(await ask(socket, 'joinRoom',
            { roomSize: 2, isPrivate: false, privateRoomCode: null, boardCountry: 'world' }));
        this.players.push({ socket, receiverIndex: 2 - room.playerDetails.length });
    }

    /// Returns the number of lines, once every one has been delivered and acknowledged.
    async chat(seconds) {
        const first = this.sent;
        const lines = seconds * linesPerSecond;
        const began = performance.now();
        while (Math.min(this.acknowledged, this.delivered) < first + lines) {
            const elapsed = (performance.now() - began) / 1000;
            assert(elapsed < seconds + 30, 'chat lines were lost');
            while (this.sent - first < Math.min(lines, elapsed * linesPerSecond))
                this.say();
            await sleep(5);
        }
        return lines;
    }

    say() {
        const { socket, receiverIndex } = this.players[this.sent++ % this.players.length];
        socket.emit('sendMessage', { receiverIndex, message: 'Please accept trade offer!' }, error => {
            assert.equal(error, null);
            ++this.acknowledged;
        });
    }
}

const crowd = new Crowd();
parentPort.on('message', async seconds => parentPort.postMessage(await crowd.chat(seconds)));
crowd.gather(workerData.url, workerData.players).then(() => parentPort.postMessage('gathered'));
