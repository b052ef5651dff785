// Measures vendaro-server beside the bare npm relay, on loopback and at one fixed rate of chat.
// Usage: node load.js PATH-TO-VENDARO-SERVER
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');
const io = require('socket.io-client');

const linesPerSecond = 4000;
const warmUpSeconds = 2;
const roundSeconds = 10; // one heartbeat from every player, whose cost is counted in
const rounds = 3;
const joiningAtOnce = 50;

const median = values => values.toSorted((a, b) => a - b)[values.length >> 1];

/// The CPU time of all the process's threads, in microseconds.
function cpuTime(pid) {
    return fs.readdirSync(`/proc/${pid}/task`)
        .map(task => parseInt(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8')) / 1000)
        .reduce((sum, time) => sum + time);
}

function residentKiB(pid) {
    return Number(fs.readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s*(\d+)/)[1]);
}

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
        socket.on('disconnect', reason => assert.equal(reason, 'io client disconnect'));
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

    leave() {
        this.players.forEach(({ socket }) => socket.close());
    }
}

async function measure(label, command, count) {
    const server = spawn(command[0], command.slice(1), { stdio: ['ignore', 'pipe', 'inherit'] });
    process.once('exit', () => server.kill());
    const url = String(await once(server.stdout, 'data')).match(/http:\S+/)[0];
    const idleKiB = residentKiB(server.pid);

    const crowd = new Crowd();
    await crowd.gather(url, count);
    await crowd.chat(warmUpSeconds);
    const cpu = [], memory = [];
    for (let round = 0; round < rounds; ++round) {
        const before = cpuTime(server.pid);
        const lines = await crowd.chat(roundSeconds);
        cpu.push((cpuTime(server.pid) - before) / lines);
        memory.push((residentKiB(server.pid) - idleKiB) / count);
    }
    crowd.leave();
    server.kill();
    await once(server, 'exit');

    console.error(`${label}, ${count} players: ${cpu.map(time => time.toFixed(1)).join(', ')} us a line`);
    return { cpu: median(cpu), memory: median(memory) };
}

function report(figure, value, reference, unit, target) {
    const ratio = value / reference;
    console.log(`${figure}: ${value.toFixed(1)} ${unit} against ${reference.toFixed(1)} ${unit}, ` +
                `ratio ${ratio.toFixed(2)} (target ${target}: ${ratio <= target ? 'met' : 'MISSED'})`);
}

async function main(program) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vendaro-bench-'));
    process.once('exit', () => fs.rmSync(scratch, { recursive: true }));
    // The long turn time keeps the games from ending while their players only chat.
    const ours = count => measure('vendaro-server', [program, '--port', '0', '--turn-time', '3600000',
                                                     '--data-dir', `${scratch}/${count}`], count);

    const relay = await measure('npm relay', [process.execPath, `${__dirname}/relay.js`], 4000);
    const server = await ours(4000);
    report('server CPU per chat line, against the npm relay', server.cpu, relay.cpu, 'us', 0.5);
    report('server memory per player, against the npm relay', server.memory, relay.memory, 'KiB', 0.6);

    const few = await ours(1000);
    const many = await ours(10000);
    report('server CPU per request, 10,000 players against 1,000', many.cpu, few.cpu, 'us', 1.3);
}

main(process.argv[2]);
