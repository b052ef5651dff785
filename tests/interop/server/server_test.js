// The real server, spoken to by the npm Socket.IO client.
'use strict';

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const io = require('socket.io-client');

const program = process.env.VENDARO_SERVER;
const meta = coins => Buffer.from(String(coins)).toString('base64');
const next = (socket, event) => new Promise(resolve => socket.once(event, resolve));

function temporaryFolder(t) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vendaro-'));
    t.after(() => fs.rmSync(folder, { recursive: true }));
    return folder;
}

async function startServer(t, folder, options = []) {
    const child = spawn(program, ['--port', '0', '--data-dir', folder, ...options]);
    t.after(() => child.kill('SIGKILL'));
    const [line] = await once(child.stdout, 'data');
    const port = String(line).match(/:(\d+)\s*$/)[1];
    return { child, port, url: `http://127.0.0.1:${port}` };
}

function ask(socket, event, ...values) {
    return new Promise((resolve, reject) => socket.emit(event, ...values, (error, answer) =>
        error ? reject(new Error(`${event}: ${error.message}`)) : resolve(answer)));
}

/// Two players in a match that has started.
async function startMatch(t, url, transports, names) {
    const sockets = [];
    const started = [];
    let room;
    for (const name of names) {
        const socket = io(url, { transports, forceNew: true, reconnection: false });
        t.after(() => socket.close());
        started.push(next(socket, 'startBoard'));
        await ask(socket, 'playerConnect', {
            name, profilePic: 'usr1', isRobot: false, deviceId: `device ${name}`, platform: 'linux',
            countryFlag: 'India', facebookId: null, meta: meta(50000), deviceToken: null });
        room = JSON.parse(await ask(socket, 'joinRoom',
            { roomSize: 2, isPrivate: false, privateRoomCode: null, boardCountry: 'world' }));
        sockets.push(socket);
    }
    await Promise.all(started);
    return { sockets, room };
}

async function profileOf(url, name) {
    const body = new URLSearchParams({ deviceId: `device ${name}` });
    return (await (await fetch(`${url}/getProfile/`, { method: 'POST', body })).json()).data;
}

for (const transports of [['polling'], ['polling', 'websocket'], ['websocket']]) {
    test(`a game is played to its winner over ${transports.join(' and then ')}`, async t => {
        const { url } = await startServer(t, temporaryFolder(t));
        const names = ['आशा 😀', 'Émile'];
        const { sockets: [first, second], room } = await startMatch(t, url, transports, names);
        assert.deepEqual(room.playerDetails.map(player => player.name), names);

        const line = 'नमस्ते 🎲👋';
        const chat = next(second, 'newMessage');
        await ask(first, 'sendMessage', { receiverIndex: 1, message: line });
        assert.equal((await chat).message, line);

        const turn = next(second, 'nextTurn');
        await ask(first, 'rollDice', { diceValue: 1 });
        await ask(first, 'buyCity', { cityIndex: 1 });
        first.emit('passTurn');
        assert.equal(JSON.parse((await turn).syncData).cities[1].owner, 0);

        const rent = next(first, 'landOnRentableProperty');
        await ask(second, 'rollDice', { diceValue: 1 });
        await assert.rejects(ask(first, 'rollDice', { diceValue: 1 }), /not your turn/);
        assert.ok((await rent).rentAmount > 0);

        const won = next(first, 'playerWon');
        await ask(second, 'playerBankrupt');
        assert.equal((await won).winnerIndex, 0);
        assert.equal(first.io.engine.transport.name, transports.at(-1));
        assert.equal((await profileOf(url, names[0])).score, 55000);
    });
}

test('a kill in mid-game loses no acknowledged change, and the fees come back', async t => {
    const folder = temporaryFolder(t);
    const { child, url } = await startServer(t, folder);
    await startMatch(t, url, ['websocket'], ['Ann', 'Bob']);
    const ann = await profileOf(url, 'Ann');
    assert.equal(ann.score, 45000);
    await fetch(`${url}/player/`, {
        method: 'PUT', headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ playerId: ann._id, name: 'Anna', meta: meta(20000) }) });
    child.kill('SIGKILL');
    await once(child, 'exit');

    const restarted = await startServer(t, folder);
    assert.deepEqual(await profileOf(restarted.url, 'Ann'), { ...ann, name: 'Anna', score: 70000 });
    assert.equal((await profileOf(restarted.url, 'Bob')).score, 50000);
});

test('a port in use or a bad folder gives one line, and SIGTERM a clean stop', async t => {
    const folder = temporaryFolder(t);
    const { child, port } = await startServer(t, folder);
    for (const options of [['--port', port, '--data-dir', temporaryFolder(t)],
                           ['--port', '0', '--data-dir', '/dev/null/folder']]) {
        const { status, stderr } = spawnSync(program, options, { encoding: 'utf8' });
        assert.notEqual(status, 0);
        assert.match(stderr, /^vendaro-server: .+\n$/);
    }
    child.kill('SIGTERM');
    assert.deepEqual(await once(child, 'exit'), [0, null]);
});

test('an oversized message ends only its own connection, and a stop ends the rest', async t => {
    const folder = temporaryFolder(t);
    const { child, url } = await startServer(t, folder);
    const { sockets: [flooder, partner] } = await startMatch(t, url, ['websocket'], ['Ann', 'Bob']);
    await startMatch(t, url, ['polling'], ['Cy', 'Di']);

    flooder.emit('sendMessage', { receiverIndex: 1, message: 'x'.repeat(20000) });
    await next(flooder, 'disconnect');
    await ask(partner, 'getRoomConfiguration');
    const tooMany = await Promise.allSettled(
        Array.from({ length: 200 }, () => ask(partner, 'appInBackground')));
    assert.match(tooMany.find(({ reason }) => reason).reason.message, /Too many requests/);

    // A second server would take the running games for crashed ones and return their fees.
    assert.notEqual(spawnSync(program, ['--port', '0', '--data-dir', folder]).status, 0);

    child.kill('SIGTERM');
    assert.deepEqual(await once(child, 'exit'), [0, null]);
    assert.equal((await profileOf((await startServer(t, folder)).url, 'Cy')).score, 50000);
});

/// The status and "message" of a room check made over a connection of its own from `from`.
function checkRoom(port, from, code, headers = {}) {
    return new Promise((resolve, reject) => {
        const options = { host: '127.0.0.1', port, localAddress: from, agent: false, headers,
                          path: `/checkRoomAvailability/2/${code}` };
        const request = http.get(options, response => {
            let body = '';
            response.on('data', chunk => body += chunk);
            response.on('end', () =>
                resolve({ status: response.statusCode, message: JSON.parse(body).message }));
        });
        request.on('error', reject);
    });
}

/// Connects from `from` and asks to join the private room `code`: the room, or the refusal.
async function joinRoomFrom(t, url, from, code) {
    const socket = io(url, { transports: ['websocket'], forceNew: true, reconnection: false,
                             localAddress: from });
    t.after(() => socket.close());
    await ask(socket, 'playerConnect', {
        name: from, profilePic: 'usr1', isRobot: false, deviceId: `device at ${from}`,
        platform: 'linux', countryFlag: 'India', facebookId: null, meta: meta(50000),
        deviceToken: null });
    try {
        return { room: JSON.parse(await ask(socket, 'joinRoom',
            { roomSize: 2, isPrivate: true, privateRoomCode: code, boardCountry: 'world' })) };
    } catch (error) {
        return { message: error.message.replace(/^joinRoom: /, '') };
    } finally {
        socket.close();
    }
}

test('a private room cannot be found by guessing from many connections, but a typo is no bar',
     { timeout: 120000 }, async t => {
    const { url, port } = await startServer(t, temporaryFolder(t));
    const host = io(url, { transports: ['websocket'], forceNew: true, reconnection: false });
    t.after(() => host.close());
    await ask(host, 'playerConnect', {
        name: 'Host', profilePic: 'usr1', isRobot: false, deviceId: 'device Host',
        platform: 'linux', countryFlag: 'India', facebookId: null, meta: meta(50000),
        deviceToken: null });
    const hosted = JSON.parse(await ask(host, 'joinRoom',
        { roomSize: 2, isPrivate: true, privateRoomCode: null, boardCountry: 'world' }));
    const code = hosted.privateRoomCode;
    const wrongCode = n => String(100000 + (Number(code) - 100000 + 1 + n) % 900000);

    // 20 addresses try 250 codes each, one connection a try; each comes on the right code at its
    // 100th try, where it would have found the room.
    const addresses = Array.from({ length: 20 }, (_, i) => `127.0.0.${i + 2}`);
    const tries = 250;
    const answers = await Promise.all(addresses.map(async from => {
        const seen = [];
        for (let n = 0; n < tries; ++n) {
            const typed = n === 99 ? code : wrongCode(n);
            if (n % 5 === 4) {
                const { room, message } = await joinRoomFrom(t, url, from, typed);
                seen.push(room ? 'found' : message);
            } else {
                const { status, message } = await checkRoom(port, from, typed);
                seen.push(status < 400 ? 'found' : message);
            }
        }
        return seen;
    }));
    assert.equal(answers.flat().length, 5000);
    assert.equal(answers.flat().filter(answer => answer === 'found').length, 0);
    for (const seen of answers) {
        assert.deepEqual(seen.slice(0, 5), Array(5).fill('There is no room with this code.'));
        assert.match(seen[99], /Too many wrong room codes/);
    }

    // A friend mistypes the code twice, and joins on the third go.
    const friend = '127.0.0.100';
    assert.equal((await checkRoom(port, friend, wrongCode(1))).status, 400);
    assert.equal((await joinRoomFrom(t, url, friend, wrongCode(2))).message,
                 'There is no room with this code.');
    assert.equal((await checkRoom(port, friend, code)).status, 200);
    const started = next(host, 'startBoard');
    assert.equal((await joinRoomFrom(t, url, friend, code)).room._id, hosted._id);
    await started;
});

test('behind a proxy, wrong codes count for the address that the proxy appended', async t => {
    const options = ['--behind-proxy', '--wrong-codes', '2'];
    const { port } = await startServer(t, temporaryFolder(t), options);
    let guesses = 0; // each a different code: the same wrong code again counts once
    const check = forwarded => checkRoom(port, '127.0.0.1', String(123456 + guesses++),
                                         { 'X-Forwarded-For': forwarded });
    const tooMany = /Too many wrong room codes/;
    assert.doesNotMatch((await check('203.0.113.1')).message, tooMany);
    assert.doesNotMatch((await check('198.51.100.7, 203.0.113.1')).message, tooMany);
    assert.match((await check('203.0.113.1')).message, tooMany);
    assert.match((await check('198.51.100.8, 203.0.113.1')).message, tooMany);
    assert.doesNotMatch((await check('203.0.113.2')).message, tooMany);
});
